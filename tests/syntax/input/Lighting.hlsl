// Lighting.hlsl - forward shading with a compute-shader tile pass.
// FIXME: the shadow bias still depends on the cascade count
#include "Common.hlsli"
#define MAX_LIGHTS 64
#define SATURATE_MUL(a, b) saturate((a) * (b))

#if defined(USE_PCF) && USE_PCF > 1
static const int kKernel = USE_PCF;
#else
static const int kKernel = 1;
#endif

cbuffer PerFrame : register(b0)
{
    float4x4 ViewProj      : packoffset(c0);
    float3   CameraPos     : packoffset(c4);
    uint     LightCount    : packoffset(c4.w);
};

struct Light
{
    float3 position;
    float  radius;
    half3  color;
    min16uint flags;
};

struct VSInput  { float3 pos : POSITION; float3 normal : NORMAL; float2 uv : TEXCOORD0; };
struct PSInput  { float4 pos : SV_Position; float3 world : TEXCOORD1; float2 uv : TEXCOORD0; nointerpolation uint id : ID; };

Texture2D<float4>            Albedo      : register(t0);
Texture2DArray               ShadowMaps  : register(t1, space1);
SamplerState                 LinearClamp : register(s0);
SamplerComparisonState       ShadowCmp   : register(s1);
StructuredBuffer<Light>      Lights      : register(t2);
RWTexture2D<float4>          Output      : register(u0);
groupshared uint             TileLights[MAX_LIGHTS];

PSInput VSMain(VSInput input, uint vid : SV_VertexID)
{
    PSInput o;
    o.pos   = mul(float4(input.pos, 1.0f), ViewProj);
    o.world = input.pos;
    o.uv    = input.uv * 0.5h + .25;
    o.id    = vid;
    return o;
}

float ShadowFactor(float3 world, uint cascade)
{
    float shadow = 0;
    [unroll]
    for (int i = -kKernel; i <= kKernel; ++i)
    {
        float3 uvw = float3(world.xy + float2(i, 0) * 1e-3, cascade);
        shadow += ShadowMaps.SampleCmpLevelZero(ShadowCmp, uvw, world.z - 0.002);
    }
    return shadow / (2 * kKernel + 1);
}

float4 PSMain(PSInput input) : SV_Target0
{
    float4 base = Albedo.Sample(LinearClamp, input.uv);
    if (base.a < 0.1) discard;
    float3 lit = 0.03 * base.rgb;
    [loop]
    for (uint i = 0; i < min(LightCount, MAX_LIGHTS); i++)
    {
        Light l = Lights[i];
        float3 toLight = l.position - input.world;
        float atten = SATURATE_MUL(1.0 - length(toLight) / l.radius, 1.0);
        lit += base.rgb * (float3)l.color * atten * ShadowFactor(input.world, 0u);
    }
    return float4(lit, base.a);
}

[numthreads(16, 16, 1)]
void CSTile(uint3 id : SV_DispatchThreadID, uint gi : SV_GroupIndex)
{
    if (gi == 0) TileLights[0] = 0;
    GroupMemoryBarrierWithGroupSync();
    uint slot;
    InterlockedAdd(TileLights[0], 1, slot);
    uint w, h;
    Output.GetDimensions(w, h);
    Output[id.xy] = float4(slot / 64.0, 0.0, 0.0, 1.0) + 0x10 * 0;
}

technique11 Forward
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_5_0, VSMain()));
        SetPixelShader(CompileShader(ps_5_0, PSMain()));
    }
}
