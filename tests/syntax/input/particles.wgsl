// particles.wgsl - a compute pass that moves particles and a render pass
// that draws them as instanced quads.
// TODO: sort by depth before drawing
enable f16;
requires readonly_and_readwrite_storage_textures;
diagnostic(off, derivative_uniformity);

alias Vec = vec3<f32>;
const PARTICLES: u32 = 4096u;
const GRAVITY = vec3f(0.0, -9.81, 0.0);
override WORKGROUP_SIZE: u32 = 64;

struct Particle {
    position: vec3<f32>,
    @align(16) velocity: vec3f,
    life: f32,
    tint: vec4h,
}

struct Uniforms {
    view_proj: mat4x4f,
    dt: f32,
    /* The frame counter wraps after 2^32 frames.
       /* nested comments are fine */ */
    frame: u32,
}

@group(0) @binding(0) var<uniform> uni: Uniforms;
@group(0) @binding(1) var<storage, read_write> particles: array<Particle>;
@group(0) @binding(2) var<storage, read> seeds: array<u32, PARTICLES>;
@group(1) @binding(0) var tex: texture_2d<f32>;
@group(1) @binding(1) var samp: sampler;
@group(1) @binding(2) var out_tex: texture_storage_2d<rgba8unorm, write>;
var<workgroup> shared_count: atomic<u32>;
var<private> rng_state: u32;

fn hash(x: u32) -> u32 {
    var h = x ^ 0x9E3779B9u;
    h = (h ^ (h >> 16u)) * 0x45d9f3bu;
    return h ^ (h >> 16u);
}

@compute @workgroup_size(WORKGROUP_SIZE, 1, 1)
fn simulate(@builtin(global_invocation_id) gid: vec3<u32>,
            @builtin(local_invocation_index) lid: u32) {
    let i = gid.x;
    if (i >= arrayLength(&particles)) {
        return;
    }
    var p = particles[i];
    p.velocity += GRAVITY * uni.dt;
    p.position = p.position + p.velocity * uni.dt;
    p.life -= uni.dt;
    if p.life <= 0.0 {
        let r = f32(hash(seeds[i] + uni.frame)) / 4294967295.0;
        p.position = Vec(r, 1.0, 0.5e1);
        p.life = 2.5f;
    }
    loop {
        if atomicLoad(&shared_count) > 10u { break; }
        atomicAdd(&shared_count, 1u);
        continuing {
            workgroupBarrier();
        }
    }
    switch i % 3u {
        case 0u, 1u: { p.tint = vec4h(1.0h, 0.5h, 0.0h, 1.0h); }
        default: { p.tint = vec4<f16>(0x1p-2h); }
    }
    particles[i] = p;
}

struct VertexOut {
    @builtin(position) clip: vec4f,
    @location(0) @interpolate(flat, either) color: vec4f,
    @location(1) uv: vec2f,
}

@vertex
fn vs_main(@builtin(vertex_index) vi: u32, @builtin(instance_index) ii: u32) -> VertexOut {
    var corners = array<vec2f, 4>(vec2f(-1, -1), vec2f(1, -1), vec2f(-1, 1), vec2f(1, 1));
    let p = particles[ii];
    var out: VertexOut;
    out.clip = uni.view_proj * vec4f(p.position + vec3f(corners[vi] * 0.02, 0.0), 1.0);
    out.color = vec4f(p.tint);
    out.uv = corners[vi] * 0.5 + 0.5;
    return out;
}

@fragment
fn fs_main(in: VertexOut) -> @location(0) vec4f {
    let texel = textureSample(tex, samp, in.uv);
    if texel.a < 0.01 { discard; }
    return texel * in.color;
}
