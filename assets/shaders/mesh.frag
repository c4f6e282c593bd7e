in vec4 surface;
out vec4 pixel;

#ifdef TEXTURED
uniform sampler2D picture;
in vec2 texturePoint;
#endif
#ifdef FOGGY
uniform vec3 fogColor;
in float fog;
#endif
#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;
in vec3 sunlight;
in vec3 shadowPoint;

float SunShare() {
    vec3 point = vec3(shadowPoint.xy, shadowPoint.z - 0.0004);
    vec2 reach = 0.6 / vec2(textureSize(shadowMap, 0));
    float share = texture(shadowMap, point + vec3(reach.x, reach.y, 0.0))
                + texture(shadowMap, point + vec3(-reach.x, reach.y, 0.0))
                + texture(shadowMap, point + vec3(reach.x, -reach.y, 0.0))
                + texture(shadowMap, point + vec3(-reach.x, -reach.y, 0.0));
    vec3 fromCenter = abs(point - 0.5);
    float beyondMap = smoothstep(0.48, 0.5, max(fromCenter.x, max(fromCenter.y, fromCenter.z)));
    return mix(share * 0.25, 1.0, beyondMap);
}
#endif

void main() {
    pixel = surface;
#ifdef SHADOWED
    pixel.rgb += sunlight * SunShare();
#endif
#ifdef TEXTURED
    pixel *= texture(picture, texturePoint);
#endif
#ifdef FOGGY
    pixel.rgb = mix(pixel.rgb, fogColor, clamp(fog, 0.0, 1.0));
#endif
}
