/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#include "common/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace tools {

TemporaryFolder::TemporaryFolder(std::string_view prefix)
    : path_(std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")) {
  // mkdtemp replaces the six X's in path_ itself.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  // Taking an error code keeps remove_all from throwing filesystem errors out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tools
