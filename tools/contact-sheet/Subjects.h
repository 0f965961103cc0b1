#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace sheets {

/// What the command line asks for. Each subject reads the fields that apply to it.
struct Request {
  std::string subject;  ///< A part of the models' paths, or the whole path of one.
  std::string output = "sheet.png";
  std::vector<int> cell;  ///< Width and height; empty for the subject's own.
  int columns = 0;        ///< 0 for the subject's own.
  /// Where the camera stands around a model: 0 is in front of it.
  std::vector<float> angles{35.0f};
  /// Looks from the model's origin, as the weapon camera does.
  bool firstPerson = false;
  std::string clip;  ///< A part of the clips' names.
  /// "x,y,z,pitch,yaw", or the name of a marker with an optional ",yaw".
  std::vector<std::string> poses;
  /// "path,x,y,z,yaw": models to stand in a place.
  std::vector<std::string> extras;
  float fieldOfView = 60.0f;
  int timedFrames = 0;
};

void ShootModels(const Request& request);
void ShootClips(const Request& request);
void ShootPlace(const Request& request);

}  // namespace sheets
