#!/usr/bin/env julia
#=
  Particle simulation with a simple Verlet integrator.
  #= nested comments are allowed =#
  TODO: add periodic boundaries
=#
module Particles

using LinearAlgebra
import Base: show, length

export Particle, simulate!

const G = 6.674e-11
const MAX_STEPS = 10_000
const MASK = 0xff_ff

"""
    Particle(pos, vel, mass)

A point mass. See also [`simulate!`](@ref).

# Arguments
- `mass::Float64`: must be positive
"""
mutable struct Particle{T<:AbstractFloat}
    pos::Vector{T}
    vel::Vector{T}
    mass::T
end

abstract type Integrator end
struct Verlet <: Integrator
    dt::Float64
end

Base.length(p::Particle) = length(p.pos)

function show(io::IO, p::Particle)
    print(io, "Particle(m=$(round(p.mass; digits=2)), at $(p.pos))")
end

kinetic(p) = 0.5 * p.mass * norm(p.vel)^2

function simulate!(ps::Vector{<:Particle}, int::Verlet; steps::Int=100)
    steps > MAX_STEPS && throw(ArgumentError("too many steps: $steps"))
    energies = zeros(Float64, steps)
    for step in 1:steps
        @inbounds for (i, p) in enumerate(ps)
            acc = sum(force(p, q) for q in ps if q !== p; init=zeros(3)) ./ p.mass
            p.vel .+= acc .* int.dt
            p.pos += p.vel * int.dt
        end
        energies[step] = sum(kinetic, ps)
        if step % 10 == 0
            @info "step" step energy = energies[end]
        elseif isnan(energies[step])
            break
        end
    end
    return energies[begin:end-1]
end

force(p, q) = begin
    d = q.pos - p.pos
    r = max(norm(d), 1e-9)
    G * p.mass * q.mass / r^3 * d
end

end # module

using .Particles
ps = [Particle(rand(3), zeros(3), 1.0 + i) for i in 1:4]
e = simulate!(ps, Verlet(0.01); steps=50)
println("final energy: ", last(e), '\n', 'x')
A = [1 2; 3 4]'
pattern = r"^\d+(?:\.\d+)?$"i
raw_path = raw"C:\data\new"
cmd = `ls -la $(homedir())`
s = :symbol
t = x -> x^2 + 2x + 1
z = 3.0f0 + 2im + 0b1010 + 0o17 + .5
ok = 1 ∈ [1, 2] && 2 ≤ 3 ≠ 4
printf_like = "%d items"
