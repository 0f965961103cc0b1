#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/storage/Value.h"

/// Stand-ins for the web services that lie outside the game.
namespace localServices {

using engine::Value;

/// A request, with what a service needs of it.
struct Call {
  std::map<std::string, std::string> parameters;  ///< From the query or a form.
  std::map<std::string, std::string> headers;     ///< By lower-case name.
  std::string body;

  /// Empty when missing.
  std::string operator[](const std::string& name) const;
  int Number(const std::string& name) const;
};

struct Answer {
  Answer(const Value& json);
  Answer(int statusCode, std::string text, std::string contentType = "text/plain")
      : status(statusCode), body(std::move(text)), type(std::move(contentType)) {}

  int status = 200;
  std::string body;
  std::string type;
};

/// Handlers by "GET /path" or "POST /path". They run one at a time.
using Routes = std::map<std::string, std::function<Answer(const Call&)>>;

/// 32 random hex digits.
std::string MakeSecret();

}  // namespace localServices
