// One triangle over the whole picture: a copy, or night vision.

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uNightVision;  // Gain, noise and vignette.
uniform float uTime;
out vec4 oColor;

void main() {
  vec3 color = texture(uTexture, vUv).rgb;
#ifdef NIGHT_VISION
  float light = dot(color, vec3(0.35, 0.45, 0.3)) * uNightVision.x;
  light = 1.5 * light / (light + 0.9);
  vec2 cell = fract(floor(gl_FragCoord.xy * 0.5) * vec2(0.1031, 0.1173) + uTime * 7.31);
  cell += dot(cell, cell.yx + 33.33);
  light += (fract((cell.x + cell.y) * cell.x) - 0.5) * uNightVision.y;
  vec2 offset = vUv * 2.0 - 1.0;
  light *= 1.0 - uNightVision.z * clamp(dot(offset, offset) * 0.8 - 0.3, 0.0, 1.0);
  color = uColor.rgb * light + max(light - 0.85, 0.0) * 1.5;
#endif
  oColor = vec4(color, uColor.a);
}
#endif
