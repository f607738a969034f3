// scene.pov -- a glass sphere on a checkered floor, with an animated camera
// render: povray +Iscene.pov +W800 +H600 +A0.3 +KFF48
// TODO: try photons for the caustics under the sphere
#version 3.7;
#include "colors.inc"
#include "textures.inc"

global_settings {
    assumed_gamma 1.0
    max_trace_level 12
    /* radiosity is slow; /* nested comment */ keep it off for previews */
}

#declare Radius = 1.25;
#declare Glass_Finish = finish { ambient 0 diffuse 0.05 specular 0.9 roughness 0.001 reflection { 0.05, 1.0 fresnel on } }
#local Angle = clock * 360;

camera {
    location <0, 2.5, -6>
    look_at  <0, 1, 0>
    angle 45
    rotate y * Angle
}

light_source { <-10, 20, -15> color rgb <1, 0.95, 0.9> area_light x * 2, z * 2, 5, 5 adaptive 1 jitter }
light_source { <8, 6, -4> color White * 0.4 shadowless }

sky_sphere {
    pigment { gradient y color_map { [0.0 color rgb <0.6, 0.7, 1.0>] [1.0 color rgb <0.1, 0.2, 0.6>] } }
}

plane {
    y, 0
    texture {
        pigment { checker color White color rgb 0.1 scale 0.75 }
        finish { reflection 0.15 specular 0.3 }
    }
}

sphere {
    <0, Radius, 0>, Radius
    material {
        texture { pigment { color rgbf <0.98, 1.0, 0.99, 0.95> } finish { Glass_Finish } }
        interior { ior 1.5 caustics 0.6 fade_distance 2 fade_power 1001 }
    }
    photons { target reflection on refraction on }
}

#macro Pillar(Pos, H)
    union {
        cylinder { <0, 0, 0>, <0, H, 0>, 0.2 }
        box { <-0.3, H, -0.3>, <0.3, H + 0.1, 0.3> }
        texture { T_Stone8 scale 0.3 }
        translate Pos
    }
#end

#declare I = 0;
#while (I < 6)
    #if (mod(I, 2) = 0)
        Pillar(<3 * cos(radians(I * 60)), 0, 3 * sin(radians(I * 60))>, 2.5)
    #else
        Pillar(<3 * cos(radians(I * 60)), 0, 3 * sin(radians(I * 60))>, 1.5)
    #end
    #declare I = I + 1;
#end

#debug concat("frame ", str(frame_number, 0, 0), " of ", str(final_frame, 0, 0), "\n")
