// Faces are flat, so all lighting is done here and the fragment shader has next to nothing to do.
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndEmission;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec3 blendOffset;
layout(location = 5) in mat3x4 modelRows;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 flash;
layout(location = 10) in float blendWeight;

uniform mat4 viewProjection;
uniform vec3 towardsSun;
uniform vec3 sunColor;
uniform vec3 skyColor;
uniform vec3 bounceColor;
uniform float unlit;

out vec4 surface;
#ifdef TEXTURED
out vec2 texturePoint;
#endif
#ifdef SHADOWED
uniform mat4 sunViewProjection;
uniform float shadowTexelSize;
out vec3 sunlight;
out vec3 shadowPoint;
#endif
#ifdef FOGGY
uniform vec4 depthPlane;
uniform vec2 fogRange;
out float fog;
#endif

void main() {
    vec3 local = position;
#ifdef BLEND_SHAPE
    local += blendOffset * blendWeight;
#endif
    vec4 world = vec4(vec4(local, 1.0) * modelRows, 1.0);
    gl_Position = viewProjection * world;

    // The cofactors keep a normal upright under uneven scaling.
    vec3 x = modelRows[0].xyz, y = modelRows[1].xyz, z = modelRows[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    vec3 normal = normalize(normalAndEmission.xyz * cofactors) * sign(dot(x, cofactors[0]));

    vec4 albedo = color * tint;
    float emission = max(normalAndEmission.w, unlit);
    vec3 ambient = mix(bounceColor, skyColor, normal.y * 0.5 + 0.5);
    vec3 shaded = mix(albedo.rgb * mix(ambient, vec3(1.0), emission), flash.rgb, flash.a);
    vec3 direct = albedo.rgb * sunColor * (max(dot(normal, towardsSun), 0.0) * (1.0 - emission) * (1.0 - flash.a));

#ifdef SHADOWED
    surface = vec4(shaded, albedo.a);
    sunlight = direct;
    // Looking a little off the surface keeps it from shadowing itself.
    shadowPoint = (sunViewProjection * vec4(world.xyz + normal * shadowTexelSize * 2.0, 1.0)).xyz * 0.5 + 0.5;
#else
    surface = vec4(shaded + direct, albedo.a);
#endif
#ifdef TEXTURED
    texturePoint = uv;
#endif
#ifdef FOGGY
    fog = (dot(depthPlane, world) - fogRange.x) / (fogRange.y - fogRange.x);
#endif
}
