#pragma once

// Everything that a screen is built from. Behaviours should include only what they use.
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Motion.h"
#include "engine/ui/layout/Group.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/LocalizedText.h"
#include "engine/ui/text/Text.h"
