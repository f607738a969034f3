// Synchronous FIFO with a SystemVerilog testbench.
// TODO: add almost-full and almost-empty flags.
`timescale 1ns / 1ps
`define FIFO_DEPTH 16
`include "fifo_defs.svh"

`ifdef SIMULATION
  `define ASSERT_ON
`else
  `undef ASSERT_ON
`endif

/* The module works with any data width; the depth
   must be a power of two. */
(* keep_hierarchy = "yes" *)
module fifo #(
  parameter int WIDTH = 8,
  parameter int DEPTH = `FIFO_DEPTH
) (
  input  logic             clk,
  input  logic             rst_n,
  input  logic             wr_en,
  input  logic [WIDTH-1:0] wr_data,
  input  logic             rd_en,
  output logic [WIDTH-1:0] rd_data,
  output logic             full,
  output logic             empty
);
  localparam int AW = $clog2(DEPTH);

  logic [WIDTH-1:0] mem [DEPTH];
  logic [AW:0]      wr_ptr, rd_ptr;
  wire              wrap = wr_ptr[AW] ^ rd_ptr[AW];

  assign full  = wrap && (wr_ptr[AW-1:0] == rd_ptr[AW-1:0]);
  assign empty = (wr_ptr == rd_ptr);

  always_ff @(posedge clk or negedge rst_n) begin : write_side
    if (!rst_n) begin
      wr_ptr <= '0;
    end else if (wr_en && !full) begin
      mem[wr_ptr[AW-1:0]] <= wr_data;
      wr_ptr <= wr_ptr + 1'b1;
    end
  end : write_side

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n)
      rd_ptr <= {(AW+1){1'b0}};
    else if (rd_en && !empty)
      rd_ptr <= rd_ptr + 5'd1;
  end

  assign rd_data = mem[rd_ptr[AW-1:0]];

  always @(*) begin
    case (wr_ptr[1:0])
      2'b00:   ; // nothing
      2'b1?:   ;
      default: ;
    endcase
  end

`ifdef ASSERT_ON
  property no_overflow;
    @(posedge clk) disable iff (!rst_n) full |-> !wr_en;
  endproperty
  assert property (no_overflow) else $error("write while full at %0t", $time);
`endif
endmodule : fifo

class scoreboard;
  int unsigned expected[$];
  int errors = 0;

  function void push(int unsigned value);
    expected.push_back(value);
  endfunction

  task automatic check(input int unsigned got);
    if (got !== expected.pop_front()) begin
      errors++;
      $display("mismatch: got %h (0x%08X)\n", got, got);
    end
  endtask
endclass

module tb;
  logic clk = 0, rst_n = 0;
  logic wr_en, rd_en, full, empty;
  logic [7:0] wr_data, rd_data;
  scoreboard sb = new();

  fifo #(.WIDTH(8), .DEPTH(16)) dut (
    .clk(clk), .rst_n(rst_n),
    .wr_en(wr_en), .wr_data(wr_data),
    .rd_en(rd_en), .rd_data(rd_data),
    .full(full), .empty(empty)
  );

  always #5 clk = ~clk;

  initial begin
    {wr_en, rd_en} = 2'b00;
    #20 rst_n = 1;
    repeat (4) @(posedge clk);
    for (int i = 0; i < 8; i++) begin
      @(posedge clk);
      wr_en   <= 1'b1;
      wr_data <= 8'hA0 + i[7:0];
      sb.push(8'hA0 + i);
    end
    wr_en <= 1'b0;
    #1.5us;
    $display("done, %0d errors", sb.errors);
    $finish;
  end
endmodule
