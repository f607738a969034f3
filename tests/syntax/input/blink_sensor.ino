/*
  Blink an LED at a rate set by a potentiometer, and report
  the temperature on the serial port.
  TODO: debounce the button in hardware
*/
#include <Wire.h>
#include "config.h"

#define SENSOR_ADDR 0x48
const byte buttonPin = 2;
const int potPin = A0;
volatile boolean pressed = false;
unsigned long lastBlink = 0;
word interval = 500;
String label = "temp";
const char banner[] PROGMEM = "Sensor v1.2\n";

void onPress() {
  pressed = !pressed;
}

float readTemperature() {
  Wire.beginTransmission(SENSOR_ADDR);
  Wire.write(0x00);
  Wire.endTransmission();
  Wire.requestFrom(SENSOR_ADDR, 2);
  int16_t raw = (Wire.read() << 8) | Wire.read();
  return raw / 256.0f;
}

void setup() {
  Serial.begin(115200);
  while (!Serial) {
    ; // wait for the USB port
  }
  pinMode(LED_BUILTIN, OUTPUT);
  pinMode(buttonPin, INPUT_PULLUP);
  attachInterrupt(digitalPinToInterrupt(buttonPin), onPress, FALLING);
  Wire.begin();
  randomSeed(analogRead(A1));
  Serial.println(F("ready"));
}

void loop() {
  unsigned long now = millis();
  interval = map(analogRead(potPin), 0, 1023, 50, 2000);
  interval = constrain(interval, 50, 2000);

  if (now - lastBlink >= interval) {
    lastBlink = now;
    digitalWrite(LED_BUILTIN, digitalRead(LED_BUILTIN) == HIGH ? LOW : HIGH);
  }

  if (pressed) {
    float t = readTemperature();
    Serial.print(label + ": ");
    Serial.println(t, 2);
    Serial.println(bitRead(interval, 3), BIN);
    tone(8, 440, 100);
    delay(random(10, 50));
  }
}
