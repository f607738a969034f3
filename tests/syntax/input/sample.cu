// saxpy.cu - scaled vector addition and a block-wide reduction.
#include <cstdio>
#include <cuda_runtime.h>

#define CUDA_CHECK(call)                                                    \
    do {                                                                    \
        cudaError_t err_ = (call);                                          \
        if (err_ != cudaSuccess) {                                          \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__,         \
                         cudaGetErrorString(err_));                         \
            std::exit(1);                                                   \
        }                                                                   \
    } while (0)

constexpr int kBlock = 256;
__constant__ float c_scale[4];

/// y = a * x + y, one element per thread.
__global__ void saxpy(int n, float a, const float *__restrict__ x, float *__restrict__ y)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i < n) {
        y[i] = a * __ldg(&x[i]) + y[i];
    }
}

__device__ __forceinline__ float warpSum(float v)
{
    for (int offset = warpSize / 2; offset > 0; offset >>= 1)
        v += __shfl_down_sync(0xffffffffu, v, offset);
    return v;
}

template <int Block>
__global__ void __launch_bounds__(Block) reduce(const float *in, float *out, int n)
{
    __shared__ float partial[Block / 32];
    float sum = 0.0f;
    for (int i = blockIdx.x * Block + threadIdx.x; i < n; i += Block * gridDim.x)
        sum += in[i] * c_scale[0];

    sum = warpSum(sum);
    if ((threadIdx.x & 31) == 0)
        partial[threadIdx.x / 32] = sum;
    __syncthreads();

    if (threadIdx.x < 32) {
        sum = threadIdx.x < Block / 32 ? partial[threadIdx.x] : 0.f;
        sum = warpSum(sum);
        if (threadIdx.x == 0)
            atomicAdd(out, sum);
    }
}

__host__ __device__ inline float2 lerp2(float2 a, float2 b, float t)
{
    return make_float2(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
}

int main()
{
    const int n = 1 << 20;
    float *x = nullptr, *y = nullptr, *total = nullptr;
    CUDA_CHECK(cudaMallocManaged(&x, n * sizeof(float)));
    CUDA_CHECK(cudaMallocManaged(&y, n * sizeof(float)));
    CUDA_CHECK(cudaMalloc(&total, sizeof(float)));

    const float scale[4] = {1.0f, 0.5f, 0.25f, 0.125f};
    CUDA_CHECK(cudaMemcpyToSymbol(c_scale, scale, sizeof scale));
    for (int i = 0; i < n; ++i) {
        x[i] = 1.0f;
        y[i] = 2.0f;
    }

    cudaStream_t stream;
    CUDA_CHECK(cudaStreamCreate(&stream));
    const dim3 grid((n + kBlock - 1) / kBlock), block(kBlock);
    saxpy<<<grid, block, 0, stream>>>(n, 2.0f, x, y);
    reduce<kBlock><<<128, kBlock, 0, stream>>>(y, total, n);
    CUDA_CHECK(cudaGetLastError());

    float host = 0;
    CUDA_CHECK(cudaMemcpyAsync(&host, total, sizeof host, cudaMemcpyDeviceToHost, stream));
    CUDA_CHECK(cudaStreamSynchronize(stream));
    std::printf("sum = %.1f (expected %.1f)\n", host, 4.0 * n);

#if __CUDACC_VER_MAJOR__ >= 12
    cudaStreamDestroy(stream);
#endif
    cudaFree(x);
    cudaFree(y);
    cudaFree(total);
    return 0;
}
