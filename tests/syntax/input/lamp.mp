% The logo of the lamp shop, drawn with MetaPost.
% TODO: make the shade a parameter
prologues := 3;
outputtemplate := "%j-%c.svg";
outputformat := "svg";

numeric u; u := 1cm;
pair shade_top, shade_bottom;
path shade, arm;
color brass; brass := (0.71, 0.65, 0.26);

def lampbase(expr w, h) =
  fill unitsquare xscaled w yscaled h shifted (-w/2, 0) withcolor brass;
enddef;

vardef midpoint@#(expr p) =
  point (length p / 2) of p
enddef;

beginfig(1);
  z0 = origin;
  z1 = (0, 3u);
  z2 = (2u, 4.5u);
  x3 = x2 + .5u; y3 = y2 - 1.2u;
  z4r = z3 + dir 30 * u;
  arm := z0 .. {up} z1 ... z2 -- z3 --- z4r;
  draw arm withpen pencircle scaled 2pt withcolor 0.3 white;
  shade := (z2 + (-u, 0)) -- (z2 + (u, 0)) -- (z3 + (1.5u, -u)) -- (z3 + (-1.5u, -u)) -- cycle;
  filldraw shade rotated 15 withcolor red dashed evenly;
  lampbase(3u, .4u);
  for i = 1 upto 3:
    draw (z2 + (i*u/3, 0)) -- (z3 shifted (i*u/4, -1.4u)) withcolor (1, 0.8, 0);
  endfor
  if known z4r: dotlabel.urt(btex $z_{4}$ etex, z4r); fi
  label.top(btex \bf Lamps \& More etex, (0, 5.5u));
  drawarrow z0 -- midpoint(arm);
  bboxmargin := 4bp;
  draw bbox currentpicture dashed withdots scaled .5;
endfig;

verbatimtex \documentclass{article} etex
beginfig(2);
  picture p; p := image(draw fullcircle scaled 2cm);
  draw p shifted (3cm, 0) rotated 45;
  message "figure 2: " & decimal xpart center p;
  string broken; broken := "an unclosed string ends with its line;
  draw unitsquare scaled 1cm;
endfig;
end
