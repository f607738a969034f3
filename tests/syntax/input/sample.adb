--  Bounded stack of sensor readings, with a small driver.
--  FIXME: the averaging overflows for very long runs.
with Ada.Text_IO;           use Ada.Text_IO;
with Ada.Integer_Text_IO;
with Ada.Numerics.Elementary_Functions;

procedure Sensor_Log is

   Max_Readings : constant := 16#40#;
   Scale        : constant Float := 2.5E-3;
   Mask         : constant := 2#1111_0000#;

   type Reading is delta 0.01 range -1_000.0 .. 1_000.0;
   subtype Index is Positive range 1 .. Max_Readings;
   type Reading_Array is array (Index) of Reading;

   type Status is (Idle, Sampling, Failed);

   type Sample (Valid : Boolean := False) is record
      Value : Reading := 0.0;
      case Valid is
         when True  => Stamp : Duration;
         when False => null;
      end case;
   end record;

   type Empty_Record is null record;

   Stack_Full : exception;

   package Stacks is
      procedure Push (R : Reading);
      function Pop return Reading
        with Pre => Size > 0;
      function Size return Natural;
   end Stacks;

   package body Stacks is
      Data : Reading_Array;
      Top  : Natural := 0;

      procedure Push (R : Reading) is
      begin
         if Top = Data'Last then
            raise Stack_Full with "stack holds" & Integer'Image (Max_Readings);
         end if;
         Top := Top + 1;
         Data (Top) := R;
      end Push;

      function Pop return Reading is
         R : constant Reading := Data (Top);
      begin
         Top := Top - 1;
         return R;
      end Pop;

      function Size return Natural is (Top);
   end Stacks;

   function Average (Count : Natural) return Float is
      Sum : Float := 0.0;
   begin
      for I in 1 .. Count loop
         Sum := Sum + Float (Stacks.Pop);
      end loop;
      return (if Count = 0 then 0.0 else Sum / Float (Count));
   end Average;

   State : Status := Idle;
   Quote : constant Character := '"';
   Tick  : constant Character := ''';
   Title : constant String := "Sensor ""A"" log";

begin
   pragma Assert (Max_Readings mod 2 = 0);
   Put_Line (Title & " started" & Quote & Tick);
   State := Sampling;

   Fill :
   for I in 1 .. 10 loop
      Stacks.Push (Reading (Float (I) * Scale * 100.0));
      exit Fill when Stacks.Size >= Max_Readings;
   end loop Fill;

   declare
      Avg : constant Float := Average (Stacks.Size);
   begin
      Put ("average: ");
      Ada.Integer_Text_IO.Put (Integer (Avg * 1000.0), Width => 6);
      New_Line;
   end;

   case State is
      when Idle | Failed => null;
      when others =>
         Put_Line ("done, status " & Status'Image (State));
   end case;

exception
   when Stack_Full =>
      Put_Line ("overflow");
      State := Failed;
   when E : others =>
      Put_Line ("unexpected error");
end Sensor_Log;
