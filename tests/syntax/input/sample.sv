// Packet router: package, interface with clocking block, a constrained
// random transaction class, coverage, assertions and a small test.
// TODO: add a scoreboard for out-of-order delivery
`timescale 1ns / 1ps
`include "uvm_macros.svh"
`define MAX_LEN 64

package router_pkg;
  import uvm_pkg::*;

  typedef enum logic [1:0] {IDLE = 2'b00, HEADER, PAYLOAD, DONE = 2'b11} state_e;
  typedef struct packed {
    logic [7:0]  dest;
    logic [15:0] length;
  } header_t;
  typedef class packet;

  localparam int unsigned PORTS = 4;
  parameter real CLK_PERIOD = 2.5e0;

  import "DPI-C" context function int c_checksum(input byte data[], int n);
  export "DPI-C" task sv_wait_cycles;

  class packet extends uvm_sequence_item;
    rand bit [7:0]  dest;
    rand byte       payload[];
    randc bit [3:0] tag;
    bit             corrupt = 1'b0;
    static int      count;

    constraint c_len  { payload.size() inside {[1:`MAX_LEN]}; }
    constraint c_dest { dest dist {0 := 10, [1:3] :/ 30}; soft dest != 8'hFF; }
    constraint c_order { solve dest before payload; }

    `uvm_object_utils(packet)

    function new(string name = "packet");
      super.new(name);
      count++;
    endfunction : new

    extern virtual function string convert2string();
    pure virtual task drive(virtual router_if.tb vif);
  endclass : packet

  function string packet::convert2string();
    return $sformatf("dest=%0d len=%0d tag=%h", dest, payload.size(), tag);
  endfunction
endpackage : router_pkg

interface router_if (input logic clk);
  logic        valid, ready;
  logic [7:0]  data;
  logic [1:0]  port;

  clocking cb @(posedge clk);
    default input #1step output #0.5ns;
    output valid, data;
    input  ready;
  endclocking

  modport dut (input valid, data, output ready, port);
  modport tb  (clocking cb);

  // The handshake holds until ready arrives, and data stays stable.
  sequence s_handshake;
    valid ##[1:3] ready;
  endsequence

  property p_stable;
    @(posedge clk) disable iff (!valid) valid && !ready |=> $stable(data);
  endproperty

  a_stable: assert property (p_stable) else $error("data changed before ready");
  c_burst:  cover property (@(posedge clk) valid [*4] ##1 !valid);
  a_resp:   assert property (@(posedge clk) valid |-> s_handshake);
endinterface : router_if

module router #(parameter int WIDTH = 8) (router_if.dut bus, input logic rst_n);
  import router_pkg::*;
  state_e state, next;

  always_ff @(posedge bus.clk or negedge rst_n)
    if (!rst_n) state <= IDLE;
    else        state <= next;

  always_comb begin : next_state
    next = state;
    unique case (state)
      IDLE:    if (bus.valid) next = HEADER;
      HEADER:  next = PAYLOAD;
      PAYLOAD: next = bus.ready ? DONE : PAYLOAD;
      default: next = IDLE;
    endcase
  end : next_state

  assign bus.ready = (state == PAYLOAD);
  assign bus.port  = '1;

  covergroup cg_state @(posedge bus.clk);
    cp_state: coverpoint state { bins all[] = {[IDLE:DONE]}; illegal_bins bad = default; }
    cp_data:  coverpoint bus.data { bins low = {[0:127]}; bins high = {[128:255]}; }
    cross cp_state, cp_data;
  endgroup
  cg_state cov = new();
endmodule

module tb;
  logic clk = 1'b0, rst_n;
  router_if bus (.clk(clk));
  router #(.WIDTH(8)) dut (.bus(bus.dut), .*);
  mailbox #(router_pkg::packet) queue = new(4);

  always #(router_pkg::CLK_PERIOD / 2) clk = ~clk;

  initial begin
    rst_n = 0;
    ##2;
    rst_n <= 1;
    fork
      begin
        repeat (16) @(bus.cb);
        $display("timeout at %t", $realtime);
      end
      wait (bus.ready);
    join_any
    disable fork;
    $display("""multi-line
report: %0d packets""", router_pkg::packet::count);
    $finish(2);
  end
endmodule
