#pragma once

// Everything that a recipe for a model or a picture needs.
#include "bake/kit/Image.h"
#include "bake/kit/Model.h"
#include "bake/kit/Noise.h"
#include "bake/kit/Recipe.h"
#include "bake/kit/Shapes.h"
