#pragma once

#include <string>

#include "services/Service.h"

namespace localServices {

/// Serves each gameplay scene's two content bundles, to a caller that brings the token.
class ContentService {
 public:
  ContentService();

  void AddRoutes(Routes& routes);

  /// In the form that the real service issues: 60 characters.
  std::string token;

 private:
  Answer Download(const Call& call) const;
};

/// A zip file of these entries, in order.
std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace localServices
