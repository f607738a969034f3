// enclosure.scad -- a parametric box with a snap-on lid and screw posts
// TODO: add ventilation slots on the long sides
include <BOSL2/std.scad>
use <threads.scad>

/* [Dimensions] */
width = 80;        // [40:200]
depth = 50.5;
height = 3e1;
wall = 2;
corner_r = 4;
label = "Lexora \"box\"\n";
$fn = $preview ? 32 : 96;

/* Rounded rectangle, centred on the origin. */
module rounded_rect(size, r) {
    offset(r = r) square([size.x - 2 * r, size.y - 2 * r], center = true);
}

function inner(dim) = dim - 2 * wall;
function post_positions(w, d, inset = 6) =
    [for (sx = [-1, 1], sy = [-1, 1]) [sx * (w / 2 - inset), sy * (d / 2 - inset)]];

module shell() {
    difference() {
        linear_extrude(height) rounded_rect([width, depth], corner_r);
        translate([0, 0, wall])
            linear_extrude(height) rounded_rect([inner(width), inner(depth)], corner_r - wall);
    }
    for (p = post_positions(width, depth)) {
        translate([p.x, p.y, 0]) screw_post(h = height - 1);
    }
}

module screw_post(h = 10, d = 6, hole = 2.5) {
    assert(d > hole, "post must be wider than its hole");
    difference() {
        cylinder(h = h, d = d);
        cylinder(h = h + 1, d = hole, $fn = 16);
    }
}

module lid(gap = 0.2) {
    let (t = wall, lip = 1.5) {
        color("SteelBlue", alpha = 0.8)
            linear_extrude(t) rounded_rect([width, depth], corner_r);
        translate([0, 0, -lip])
            linear_extrude(lip) rounded_rect([inner(width) - gap, inner(depth) - gap], corner_r - wall);
    }
    if (len(label) > 0) {
        translate([0, 0, wall]) linear_extrude(0.6) text(label, size = 6, halign = "center");
    } else {
        echo("no label");
    }
}

shell();
translate([width + 10, 0, wall]) rotate([180, 0, 0]) lid();
%translate([0, 0, height + 5]) lid();
#screw_post();
echo(str("volume ~ ", width * depth * height / 1000, " cm3, ", $children), version());
squares = [for (i = [0:2:10]) if (i % 4 == 0) each [i, i * i]];
mask = 0xFF;
