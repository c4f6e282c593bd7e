layout(location = 0) in vec3 position;
layout(location = 4) in vec3 blendOffset;
layout(location = 5) in mat3x4 modelRows;
layout(location = 10) in float blendWeight;

uniform mat4 viewProjection;

void main() {
    gl_Position = viewProjection * vec4(vec4(position + blendOffset * blendWeight, 1.0) * modelRows, 1.0);
}
