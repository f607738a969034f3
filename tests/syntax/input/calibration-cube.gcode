;FLAVOR:Marlin
;TIME:1234
;Filament used: 1.48563m
;Layer height: 0.2
;Generated with Cura_SteamEngine 5.6.0
M140 S60 ; heat the bed
M105
M190 S60
M104 S210
M105
M109 S210
M82 ;absolute extrusion mode
G28 ;Home
G92 E0 ;Reset Extruder
G1 Z2.0 F3000 ;Move Z Axis up
G1 X10.1 Y20 Z0.28 F5000.0 ;Move to start position
G1 X10.1 Y200.0 Z0.28 F1500.0 E15 ;Draw the first line
G92 E0
M117 Printing calibration cube...
;LAYER_COUNT:100
;LAYER:0
M107
G0 F6000 X107.05 Y107.05 Z0.2
;TYPE:WALL-OUTER
G1 F1500 E-6.5
G1 X112.95 Y107.05 E0.19606
G1 X112.95 Y112.95 E0.39212
G1 X107.05 Y112.95 E0.58818
G1 X107.05 Y107.05 E0.78424
;MESH:cube.stl
;LAYER:1
M106 S85
G0 X108.2Y108.2Z0.4
G1X111.8Y108.2E0.91 ; words without spaces between them
N3 G1 X111.8 Y111.8 E1.03*98
N4 M105*23
SET_FAN_SPEED FAN=nozzle_fan SPEED=0.5
SET_PRESSURE_ADVANCE ADVANCE=0.045 EXTRUDER=extruder
SET_GCODE_OFFSET Z=0.02 MOVE=1
;TIME_ELAPSED:42.5
M118 E1 Layer done
G1 X111.8 Q ; a word without its number
M104 S0
M140 S0
M84 X Y E ;Disable all steppers but Z
G91 ;Relative positioning
G1 E-2 F2700 ;Retract a bit
G90
M82 ;absolute extrusion mode
;End of Gcode
