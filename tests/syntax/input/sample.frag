#version 450 core
#extension GL_GOOGLE_include_directive : require

// Physically based shading of one light, with tone mapping.
#include "common/brdf.glsl"

#define PI 3.14159265359
#define MAX_LIGHTS 8u
#define SATURATE(x) clamp((x), 0.0, 1.0)

layout(location = 0) in vec3 vWorldPos;
layout(location = 1) in vec3 vNormal;
layout(location = 2) in vec2 vUv;
layout(location = 0) out vec4 fragColor;

layout(std140, set = 0, binding = 0) uniform Camera {
    mat4 view;
    mat4 projection;
    vec3 eye;
} camera;

struct Light {
    vec3 position;
    float intensity;
    vec3 color;
    uint kind; // 0 = point, 1 = spot
};

layout(std430, binding = 1) readonly buffer Lights {
    Light lights[];
};

layout(binding = 2) uniform sampler2D albedoMap;
layout(binding = 3) uniform sampler2DShadow shadowMap;
layout(push_constant) uniform Push { uint lightCount; float exposure; } push;

/* GGX normal distribution.
   NOTE: roughness is squared by the caller. */
float distributionGGX(float NdotH, float a2)
{
    float d = NdotH * NdotH * (a2 - 1.0) + 1.0;
    return a2 / (PI * d * d + 1e-7);
}

vec3 fresnelSchlick(float cosTheta, vec3 F0)
{
    return F0 + (1.0 - F0) * pow(SATURATE(1.0 - cosTheta), 5.0);
}

void main()
{
    vec3 albedo = texture(albedoMap, vUv).rgb;
    vec3 N = normalize(vNormal);
    vec3 V = normalize(camera.eye - vWorldPos);
    vec3 color = vec3(0.03) * albedo;

    for (uint i = 0u; i < min(push.lightCount, MAX_LIGHTS); ++i) {
        Light light = lights[i];
        vec3 L = normalize(light.position - vWorldPos);
        vec3 H = normalize(V + L);
        float NdotL = max(dot(N, L), 0.0);
        if (NdotL <= 0.0)
            continue;
        float D = distributionGGX(max(dot(N, H), 0.0), 0.25);
        vec3 F = fresnelSchlick(max(dot(H, V), 0.0), vec3(0.04));
        color += (albedo / PI + D * F * .25) * light.color * light.intensity * NdotL;
    }

#if 0
    // debug: show the normals
    fragColor = vec4(N * 0.5 + 0.5, 1.0);
    return;
#endif

    float shadow = texture(shadowMap, vec3(vUv, gl_FragCoord.z - 0.0015));
    color *= mix(0.2, 1.0, shadow);
    color = vec3(1.0) - exp(-color * push.exposure);
    if (any(isnan(color)))
        discard;
    fragColor = vec4(pow(color, vec3(1.0 / 2.2)), 1.0);
    gl_FragDepth = gl_FragCoord.z;
}
