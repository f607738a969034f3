#!/usr/bin/gnuplot -persist
# oscillation.gp -- fit a damped oscillation and plot it with its residuals
# TODO: read the sampling rate from the data file header
set terminal pngcairo size 1200,800 enhanced font 'DejaVu Sans,11'
set output "oscillation.png"
set encoding utf8
set datafile separator ','
set datafile missing "NaN"

$DATA << EOD
# t, amplitude
0.0, 1.00
0.5, 0.61
1.0, -0.12
1.5, -0.43
2.0, 0.05
EOD

f(t) = A * exp(-t / tau) * cos(2 * pi * nu * t + phi)
A = 1.0; tau = 2.0; nu = 0.5; phi = 0
fit f(x) $DATA using 1:2 via A, tau, nu, phi
print sprintf("tau = %.3f +/- %.3f", tau, tau_err)

set multiplot layout 2,1 title "Damped oscillation (χ² = ".gprintf("%.2e", FIT_WSSR).")"
set key top right box opaque
set grid xtics ytics mxtics lw 0.5 lc rgb '#cccccc'
set xrange [0:*]
set yrange [-1.2:1.2]
set xlabel "time t (s)"
set ylabel 'amplitude'
set format y "%4.1f"
set style line 1 lc rgb "#1f77b4" lw 2 pt 7 ps 1.2
set style line 2 lc rgb 0x00d62728 dt 2 lw 1.5
plot $DATA using 1:2 with points ls 1 title 'data', \
     f(x) with lines ls 2 title sprintf("fit, ν = %.2f Hz", nu)

unset key
set ylabel "residual"
plot $DATA u 1:($2 - f($1)) w impulses lw 3 notitle
unset multiplot

# iterations, conditionals and a loop over files
files = "run1 run2 run3"
do for [i=1:words(files)] {
    name = word(files, i)
    if (strlen(name) > 3) {
        print "processing ", name, ' (#', i, ')'
    } else {
        continue
    }
}
n = 0
while (n < 3) { n = n + 1 }
stats $DATA using 2 nooutput
print "mean: ", STATS_mean, " max: ", STATS_max, " of ", GPVAL_TERM
total = sum [k=1:10] k**2
mask = 0x1F & 017
macro = "using 1:2"
set macros
plot $DATA @macro with linespoints
