#include "services/Service.h"

#include <fmt/core.h>

#include <random>

#include "engine/core/Strings.h"
#include "engine/storage/Json.h"

namespace localServices {

std::string Call::operator[](const std::string& name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? "" : found->second;
}

int Call::Number(const std::string& name) const {
  return engine::strings::ParseInt((*this)[name]).value_or(0);
}

Answer::Answer(const Value& json) : body(engine::json::Write(json)), type("application/json") {}

std::string MakeSecret() {
  std::random_device device;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

}  // namespace localServices
