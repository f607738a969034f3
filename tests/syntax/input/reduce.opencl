/* reduce.opencl - a two-stage parallel sum and a Gaussian blur over an image.
 * Build with: clBuildProgram(program, 1, &device, "-cl-std=CL2.0", NULL, NULL);
 */
#pragma OPENCL EXTENSION cl_khr_fp64 : enable
#define TILE 16
#define BLUR_RADIUS 2

// NOTE: the local buffer size must be a power of two
__kernel __attribute__((reqd_work_group_size(256, 1, 1)))
void partial_sum(__global const float *input,
                 __global float *partial,
                 __local float *scratch,
                 const uint n)
{
    const size_t gid = get_global_id(0);
    const size_t lid = get_local_id(0);
    float acc = 0.0f;
    for (size_t i = gid; i < n; i += get_global_size(0)) {
        acc += input[i];
    }
    scratch[lid] = acc;
    barrier(CLK_LOCAL_MEM_FENCE);

    for (uint stride = get_local_size(0) / 2; stride > 0; stride >>= 1) {
        if (lid < stride)
            scratch[lid] += scratch[lid + stride];
        barrier(CLK_LOCAL_MEM_FENCE);
    }
    if (lid == 0)
        partial[get_group_id(0)] = scratch[0];
}

constant sampler_t kSampler = CLK_NORMALIZED_COORDS_FALSE | CLK_ADDRESS_CLAMP_TO_EDGE | CLK_FILTER_NEAREST;

kernel void blur(read_only image2d_t src, write_only image2d_t dst, constant float *weights)
{
    const int2 pos = (int2)(get_global_id(0), get_global_id(1));
    float4 sum = (float4)(0.0f);
    #pragma unroll
    for (int dy = -BLUR_RADIUS; dy <= BLUR_RADIUS; ++dy) {
        for (int dx = -BLUR_RADIUS; dx <= BLUR_RADIUS; ++dx) {
            const float w = weights[(dy + BLUR_RADIUS) * 5 + dx + BLUR_RADIUS];
            sum += w * read_imagef(src, kSampler, pos + (int2)(dx, dy));
        }
    }
    write_imagef(dst, pos, clamp(sum, 0.0f, 1.0f));
}

kernel void histogram(global const uchar4 *pixels, global atomic_uint *bins, uint count)
{
    size_t i = get_global_id(0);
    if (i >= count) return;
    uchar4 p = pixels[i];
    uint luma = convert_uint_sat_rte(dot(convert_float3(p.xyz), (float3)(0.299f, 0.587f, 0.114f)));
    atomic_fetch_add_explicit(&bins[luma], 1u, memory_order_relaxed, memory_scope_device);
    float8 v = vload8(0, (global const float *)pixels);
    vstore_half4(v.lo, 0, (global half *)pixels);
    double d = native_sqrt((double)luma) * M_PI + 0x1p-3 + 1.5e-3;
    printf("bin %u: %f\n", luma, d);
}
