/*
  Heat diffusion on a 2D grid, in parallel.
  FIXME: the boundary is not updated on every locale
*/
module Heat {
  use Time, Math;
  import BlockDist.blockDist;

  config const n = 100,
               steps = 1_000,
               alpha = 0.25,
               epsilon = 1.0e-5;
  config param debug = false;

  const Whole = {0..n+1, 0..n+1},
        Inner = Whole.expand(-1);

  /* Record of the statistics of one run. */
  record Stats {
    var iterations: int;
    var delta: real;
    proc ref reset() { iterations = 0; delta = 0.0; }
  }

  class Grid {
    var D: domain(2);
    var cells: [D] real;
    proc init(D: domain(2)) {
      this.D = D;
    }
    iter interior() ref {
      for (i, j) in Inner do yield cells[i, j];
    }
  }

  /**
    Runs the simulation.

    :arg g: the grid to update
    :returns: the statistics of the run
  */
  proc simulate(g: owned Grid, maxSteps = steps): Stats throws {
    var stats: Stats;
    var next: [Whole] real;
    do {
      forall (i, j) in Inner with (ref stats) {
        next[i, j] = g.cells[i, j] + alpha *
          (g.cells[i-1, j] + g.cells[i+1, j] + g.cells[i, j-1] + g.cells[i, j+1] - 4 * g.cells[i, j]);
      }
      stats.delta = max reduce abs(next[Inner] - g.cells[Inner]);
      g.cells[Inner] = next[Inner];
      stats.iterations += 1;
    } while stats.delta > epsilon && stats.iterations < maxSteps;
    if stats.iterations == maxSteps then
      throw new Error("did not converge after %i steps".format(maxSteps));
    return stats;
  }

  operator +(a: Stats, b: Stats): Stats {
    return new Stats(a.iterations + b.iterations, max(a.delta, b.delta));
  }

  @deprecated(notes="use simulate instead")
  proc run() do return simulate(new Grid(Whole));

  proc main() {
    var timer: stopwatch;
    timer.start();
    var g = new Grid(Whole);
    g.cells[0, ..] = 100.0;
    coforall loc in Locales do on loc {
      writeln("hello from ", here.id, " of ", numLocales);
    }
    sync {
      begin writeln("task one");
      begin writeln("task two");
    }
    try {
      const stats = simulate(g);
      writef("%i steps, delta %.3er\n", stats.iterations, stats.delta);
    } catch e: Error {
      writeln("failed: ", e.message());
    }
    for i in 1..10 by 2 do write(i, " ");
    for i in 0..#n do if debug then writeln(i);
    const numbers = (0x1F, 0b1010, 0o17, 3.5i, .5, 6.02e23);
    const msg = "tab:\t quote:\" done", raw = """no \n escape""", b = b"bytes";
    writeln(numbers, msg, raw, b, + scan [1, 2, 3]);
    writeln("elapsed: ", timer.elapsed(), " s");
  }
}
