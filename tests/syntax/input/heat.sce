// heat.sce -- explicit finite differences for the 1-D heat equation,
// with a convergence table and a plot.
// TODO: switch to Crank-Nicolson for large time steps
clear; clc;
funcprot(0);

/* Physical and numerical parameters.
   The scheme is stable for r <= 0.5. */
L = 1.0;  alpha = 1.5d-2;  nx = 51;  nt = 2000;
dx = L / (nx - 1);
dt = 0.4 * dx^2 / alpha;
r = alpha * dt / dx^2;
mask = 0xFF;
printf("r = %6.4f (stable: %s)\n", r, string(r <= 0.5));

function [u, history] = solve_heat(u0, r, steps)
    u = u0;
    history = zeros(steps, 1);
    for k = 1:steps
        u(2:$-1) = u(2:$-1) + r * (u(3:$) - 2 * u(2:$-1) + u(1:$-2));
        history(k) = max(abs(u));
    end
endfunction

function y = initial(x)
    y = sin(%pi * x) + 0.5 * sin(3 * %pi * x);
endfunction

x = linspace(0, L, nx)';
u0 = initial(x);
[u, h] = solve_heat(u0, r, nt);

if r > 0.5 then
    warning("unstable time step");
elseif isempty(h) then
    error('no history: ''steps'' was zero');
else
    mprintf("final max %g after %d steps\n", h($), nt);
end

select modulo(nt, 3)
case 0 then
    disp("divisible by three");
case 1 then
    disp('remainder one');
else
    disp("remainder two");
end

try
    A = [4 -1 0; -1 4 -1; 0 -1 4];
    b = [1; 2; 3];
    z = A \ b;
    e = spec(A)';
    t = A.' * b + 1e-3;
catch
    disp(lasterror());
end

flags = [%t, %f, %T] & (u0 > 0)';
i = 0;
while i < 3 & ~%f
    i = i + 1;
    if i == 2 then continue, end
    long_name_total = i * 2 + ...
                      i^2;
end

scf(0); clf();
plot(x, [u0, u], "-");
xtitle("Heat equation", "x", "u(x, t)");
legend(["t = 0"; "t = end"]);
