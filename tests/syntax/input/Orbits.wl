(* ::Package:: *)
(* Orbits.wl -- two-body orbits, a Kepler solver and a few plots.
   (* Comments nest. *)
   TODO: add the three-body case *)

BeginPackage["Orbits`", {"GeneralUtilities`"}];

KeplerSolve::usage = "KeplerSolve[m, e] solves Kepler's equation M == E - e Sin[E] for E.";
OrbitPath::usage = "OrbitPath[a, e, n] gives n points of an orbit with semi-major axis a.";
KeplerSolve::noconv = "No convergence after `1` steps for e = `2`.";

Begin["`Private`"];

$tolerance = 10^-12;
gravity = 6.674 10^-11;
solarMass = 1.98847*^30;
hexMask = 16^^FF00;
precise = 3.14159265358979`30;
accurate = 2.5``10;

KeplerSolve[m_?NumericQ, e_Real /; 0 <= e < 1, maxSteps_Integer : 50] :=
  Module[{ecc = e, x = m, step = 0},
    While[Abs[x - ecc Sin[x] - m] > $tolerance && step < maxSteps,
      x = x - (x - ecc Sin[x] - m)/(1 - ecc Cos[x]);
      step++
    ];
    If[step >= maxSteps,
      Message[KeplerSolve::noconv, maxSteps, e]; $Failed,
      x
    ]
  ]

OrbitPath[a_, e_, n_Integer: 360] := Table[
  With[{ea = KeplerSolve[2 Pi k/n, e]},
    {a (Cos[ea] - e), a Sqrt[1 - e^2] Sin[ea]}
  ],
  {k, 0, n - 1}
]

energy[{x_, y_}, {vx_, vy_}, mu_] := (vx^2 + vy^2)/2 - mu/Sqrt[x^2 + y^2]

sumSquares = Total[#^2 & /@ #] &;
pairs = Map[{#1, #2} &, {{1, 2}, {3, 4}}, {1}] /. {a_, b_} :> a + b;
firstOfAll = Apply[Plus, ##] &;
byName = <|"earth" -> 1.0, "mars" -> 1.524, "jupiter" -> 5.203|>;
greek = "\[Alpha] + \[Beta] = \:03b3\n\t\"quoted\"";

ClearAll[f]; SetAttributes[f, Listable];
f[x_List] := f /@ x;
f[x_] := Piecewise[{{x^2, x < 0}, {Sqrt[x], x >= 0}}, Indeterminate];

plot = ListLinePlot[OrbitPath[1.0, 0.3],
  AspectRatio -> Automatic, PlotStyle -> {Thick, Red},
  PlotLabel -> Style["e = 0.3", FontSize -> 14], Axes -> True];

Print[StringTemplate["`` orbits computed in `` s"][Length[byName], First@AbsoluteTiming[OrbitPath[1, 0.5]]]];
Which[$VersionNumber >= 13, Print["new"], True, Print["old"]];
System`Private`helper = Null;

End[];
EndPackage[];
