#pragma once

#include "engine/ui/Element.h"

namespace engine {

/// Something drawn in a frame. A disabled one is neither drawn nor touched.
class Graphic : public Element {
 public:
  Color color;
  /// Keeps touches from what lies behind, even when fully transparent. Controls do so themselves.
  bool catchesTouches = false;

  /// Fades an alpha of its own, which multiplies the colour's, over some real time.
  void FadeTo(float alpha, float realSeconds);
  float fadeAlpha() const;

  bool CatchesTouches() const override { return catchesTouches; }

 protected:
  Color shownColor() const { return color.WithAlpha(color.a * fadeAlpha()); }

 private:
  float fadeFrom_ = 1.0f;
  float fadeTo_ = 1.0f;
  float fadeStart_ = 0.0f;
  float fadeLength_ = 0.0f;
};

}  // namespace engine
