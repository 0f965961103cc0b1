// The interface, and plain copies of whole pictures.

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 4) in vec4 aColor;
uniform mat4 uViewProjection;

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
}
#else
uniform sampler2D uTexture;
out vec4 oColor;

void main() {
#ifdef TEXTURE
  // The bias prefers the sharper of two sizes.
  oColor = vColor * texture(uTexture, vUv, -0.35);
#else
  oColor = vColor;
#endif
}
#endif
