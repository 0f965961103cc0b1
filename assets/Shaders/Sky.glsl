// A dome on the far plane, which melts into the haze at the horizon.

VARYING vec2 vUv;
VARYING float vHaze;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
uniform vec2 uFogRange;

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 0.0);
  gl_Position.z = 0.0;  // Clear of clipping; the depth range puts it at the back.
  vUv = aUv;
  float haze = clamp(aPosition.y * uFogRange.x + uFogRange.y, 0.0, 1.0);
  vHaze = haze * haze;
}
#else
uniform sampler2D uTexture;
uniform vec3 uColor;
uniform vec3 uFogColor;
out vec4 oColor;

void main() { oColor = vec4(mix(texture(uTexture, vUv).rgb * uColor, uFogColor, vHaze), 1.0); }
#endif
