within Examples.Mechanics;

/* A small package: a bouncing ball, a thermal connector and a
   controller. TODO: add air drag to the ball. */
package BouncingBalls "Balls that bounce"
  extends Modelica.Icons.ExamplesPackage;
  import SI = Modelica.Units.SI;

  type Height = Real(unit = "m", min = 0) "Height above the floor";

  connector HeatPort "Thermal port"
    SI.Temperature T "Port temperature";
    flow SI.HeatFlowRate Q_flow "Heat flow into the component";
  end HeatPort;

  model Ball "A ball that bounces on the floor"
    parameter Real e(min = 0, max = 1) = 0.8 "Coefficient of restitution";
    parameter SI.Acceleration g = 9.81;
    parameter Height h0 = 1.0 "Initial height";
    Height h(start = h0, fixed = true);
    SI.Velocity v(start = 0, fixed = true);
    Boolean flying(start = true);
    discrete Integer bounces(start = 0);
    Real 'quoted name' = 2.5e-3;
  protected
    constant Real eps = 1e-6;
  equation
    der(h) = v;
    der(v) = if flying then -g else 0;
    flying = not (h <= 0 and v <= 0);
    when h <= 0 then
      reinit(v, -e * pre(v));
      bounces = pre(bounces) + 1;
    elsewhen noEvent(h > 10) then
      terminate("ball left the room");
    end when;
    assert(bounces < 1000, "too many bounces", AssertionLevel.warning);
    annotation (
      experiment(StopTime = 5, Tolerance = 1e-6),
      Documentation(info = "<html><p>Drops a ball from <b>h0</b>.</p></html>"));
  end Ball;

  function energy "Mechanical energy of a ball"
    input Real m;
    input Real h;
    input Real v;
    output Real E;
  algorithm
    E := m * 9.81 * h + 0.5 * m * v ^ 2;
    for i in 1:3 loop
      E := E + 0.0 * i;
    end for;
    while E < 0 loop
      E := -E;
    end while;
  end energy;

  partial block Controller
    extends Modelica.Blocks.Interfaces.SISO;
    replaceable parameter Real k = 1 constrainedby Real;
  end Controller;

  model System
    Ball balls[3](each e = 0.7, h0 = {1, 2, 3});
    HeatPort port;
    Real total = sum(balls.h) "Sum of heights";
    Real A[2, 2] = identity(2) .* fill(2.0, 2, 2);
  initial equation
    port.T = 293.15;
  equation
    port.Q_flow = 0;
    if size(balls, 1) > 2 then
      connect(port, port);
    end if;
  end System;
end BouncingBalls;
