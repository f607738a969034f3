// teleport.qasm -- quantum teleportation with mid-circuit measurement,
// a parameterised gate, a subroutine and a short calibration block.
// TODO: replace the hand-written Toffoli with the library one
OPENQASM 3.0;
include "stdgates.inc";
#pragma qiskit.simulator noise_model ideal

const int[32] SHOTS = 1_024;
const float[64] theta = π / 4;
input angle[20] phi;
output bit result;

qubit[3] q;
bit[2] c;
qreg legacy[2];
creg flags[2];
duration settle = 250ns;
stretch s;
complex[float[64]] amp = 0.5 + 0.5im;
uint[8] mask = 0b1010_0101 | 0xF0 | 0o17;

/* A custom two-qubit gate:
   a controlled rotation built from single-qubit gates. */
gate crot(a) ctl, tgt {
    rz(a / 2) tgt;
    cx ctl, tgt;
    rz(-a / 2) tgt;
    cx ctl, tgt;
}

def parity(bit[2] b) -> bit {
    return b[0] ^ b[1];
}

reset q;
h q[1];
cx q[1], q[2];
ry(theta) q[0];
ctrl @ x q[0], q[1];
negctrl @ inv @ s q[2];
pow(2) @ t q[0];
crot(phi) q[0], q[2];
barrier q;
cx q[0], q[1];
h q[0];
c[0] = measure q[0];
c[1] = measure q[1];
measure legacy[0] -> flags[0];

if (c[1] == 1) { x q[2]; }
if (c[0]) {
    z q[2];
} else {
    delay[settle] q[2];
}

for uint i in [0:2] {
    rx(i * tau / 3) q[2];
}
int n = 0;
while (n < 4) {
    n += 1;
    if (n == 3) break;
}

@reversible
box [1us] {
    U(0, 0, pi) $0;
    sx $1;
}

defcalgrammar "openpulse";
cal {
    extern port d0;
    frame drive = newframe(d0, 5.0e9, 0.0);
    waveform pulse = gaussian(0.2, 160dt, 40dt);
}
defcal x $0 {
    play(drive, pulse);
}

result = parity(c);
