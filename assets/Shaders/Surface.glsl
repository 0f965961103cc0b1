// Every mesh and sprite. The program is built once for each set of the features in
// SurfacePainter.cpp, and does all that it can for each vertex: pixels are what a software driver
// and a phone pay for.

VARYING vec4 vColor;
VARYING float vFog;
#ifdef TEXTURE
VARYING vec2 vUv;
#endif
#ifdef LIGHTMAP
VARYING vec2 vLightmapUv;
#endif
#if defined(PIXEL_LAMPS) || defined(WATER)
VARYING vec3 vPosition;
#endif
#ifdef PIXEL_LAMPS
VARYING vec3 vNormal;
#endif
#if defined(PIXEL_LAMPS) || (defined(VERTEX_LAMPS) && defined(LIGHTMAP))
VARYING vec3 vLamp;
#endif
#ifdef SHADOW
VARYING vec4 vShadow;  // The place in the shadow map, and how much the sun matters here.
#endif
#ifdef MIRROR
VARYING vec4 vMirror;
#endif

uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec4 uLampPlace[3];  // Position, and one over the range squared.
uniform vec4 uLampCone[3];   // Direction, and the cosine of the cone's edge.
uniform vec3 uLampColor[3];
uniform vec4 uMirror;  // The panorama's tint, and the surface's reflectivity.

vec3 Lamp(int i, vec3 position, vec3 normal) {
  vec3 offset = uLampPlace[i].xyz - position;
  float squared = dot(offset, offset) + 0.001;
  vec3 toLamp = offset * inversesqrt(squared);
  float reach = max(1.0 - squared * uLampPlace[i].w, 0.0);
  float edge = uLampCone[i].w;
  float cone = clamp((-dot(toLamp, uLampCone[i].xyz) - edge) * 2.0 / (1.0 - edge), 0.0, 1.0);
  return uLampColor[i] * (reach * reach * cone * max(dot(normal, toLamp) * 0.7 + 0.3, 0.0));
}

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aLightmapUv;
layout(location = 4) in vec4 aColor;

uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat4 uShadowMatrix;
uniform vec4 uColor;
uniform vec4 uUvTransform;
uniform vec3 uEmissive;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec2 uFogRange;
uniform float uSkyTurn;
uniform sampler2D uPanorama;

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
  vFog = gl_Position.w * uFogRange.x + uFogRange.y;
  vec3 normal = normalize(mat3(uModel) * aNormal);
  vec4 tint = aColor * uColor;
  vec3 albedo = tint.rgb;
  vec3 color = tint.rgb;

#ifdef LIT
  vec3 toEye = normalize(uEye - world.xyz);
  float sun = max(dot(normal, uToSun) * 0.85 + 0.15, 0.0);
  // A little sky on the rim keeps figures apart from what is behind them.
  float rim = 1.0 - abs(dot(normal, toEye));
  color *= mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5) * (1.0 + 0.3 * rim * rim) +
           uSunColor * sun;
#endif
#ifdef BAKED
  color *= 2.0;
#ifndef LIGHTMAP
  // The tint and the light are baked into one colour, so a lamp has to guess the tint.
  albedo = uColor.rgb * (0.3 + 0.4 * aColor.rgb / max(max(aColor.r, aColor.g), aColor.b + 0.01));
#endif
#endif

#ifdef VERTEX_LAMPS
  vec3 lamps = Lamp(0, world.xyz, normal) + Lamp(1, world.xyz, normal) + Lamp(2, world.xyz, normal);
#ifdef LIGHTMAP
  vLamp = albedo * lamps;
#else
  color += albedo * lamps;
#endif
#endif
#ifdef PIXEL_LAMPS
  vLamp = albedo;
  vNormal = normal;
#endif
#if defined(PIXEL_LAMPS) || defined(WATER)
  vPosition = world.xyz;
#endif
#ifdef SHADOW
  vShadow = vec4((uShadowMatrix * world).xyz, clamp(dot(normal, uToSun) * 4.0, 0.0, 1.0));
#endif
#ifdef MIRROR
  vec3 bounce = reflect(-toEye, normal);
  vec2 place = vec2(atan(bounce.x, bounce.z + 1e-5) / 6.2832 + 0.5 - uSkyTurn,
                    acos(clamp(bounce.y, -0.99, 0.99)) / 3.1416);
  vec3 glint = uSunColor * pow(max(dot(bounce, uToSun), 0.0), 12.0);
  vMirror = vec4(textureLod(uPanorama, place, 4.0).rgb * uMirror.rgb + glint,
                 uMirror.a * (0.4 + 0.6 * rim));
#endif
#ifdef TEXTURE
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef LIGHTMAP
  vLightmapUv = aLightmapUv;
#endif
  vColor = vec4(color + uEmissive, tint.a);
}

#else

uniform sampler2D uTexture;
uniform sampler2D uLightmap;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uFogColor;
uniform vec3 uShade;  // The share of each channel that a shadow takes.
uniform float uCutoff;
uniform float uTime;
out vec4 oColor;

#ifdef WATER
vec2 Ripple(vec2 phase) { return abs(fract(phase) - 0.5) * 4.0 - 1.0; }

vec3 Water(vec3 body) {
  vec3 toEye = uEye - vPosition;
  float nearness = inversesqrt(dot(toEye, toEye));
  toEye *= nearness;
  vec2 swell = Ripple(vPosition.xz * 0.11 + vPosition.zx * vec2(0.07, -0.05) + uTime * 0.1);
  vec2 slope = swell + Ripple(vPosition.zx * 0.43 + swell * 0.35 - uTime * 0.23);
  slope *= min(nearness * 1.2, 0.045);
  vec3 bounce = reflect(-toEye, vec3(slope.x, 1.0, slope.y));
  float grazing = 1.0 - clamp(bounce.y, 0.0, 1.0);
  grazing *= grazing;
  float glint = max(dot(bounce, uToSun) * 25.0 - 24.0, 0.0);
  return mix(body, uMirror.rgb, 0.08 + 0.6 * grazing * grazing) + uSunColor * min(glint * glint, 1.0);
}
#endif

void main() {
  vec4 color = vColor;
#ifdef LIGHTMAP
  color.rgb *= texture(uLightmap, vLightmapUv).rgb * 2.0;
#endif
#ifdef SHADOW
  color.rgb *= 1.0 - uShade * (vShadow.w * (1.0 - texture(uShadowMap, vShadow.xyz)));
#endif
#ifdef PIXEL_LAMPS
#ifdef ONE_LAMP
  color.rgb += vLamp * Lamp(0, vPosition, vNormal);
#else
  color.rgb += vLamp * (Lamp(0, vPosition, vNormal) + Lamp(1, vPosition, vNormal));
#endif
#elif defined(VERTEX_LAMPS) && defined(LIGHTMAP)
  color.rgb += vLamp;
#endif
#ifdef TEXTURE
  vec4 texel = texture(uTexture, vUv);
#ifdef CUTOUT
  if (texel.a < uCutoff) discard;
#endif
  color *= texel;
#endif
#ifdef MIRROR
  color.rgb = mix(color.rgb, vMirror.rgb, vMirror.a);
#endif
#ifdef WATER
  color.rgb = Water(color.rgb);
#endif
  oColor = vec4(mix(color.rgb, uFogColor, clamp(vFog, 0.0, 1.0)), color.a);
}

#endif
