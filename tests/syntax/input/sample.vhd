-- UART transmitter: 8 data bits, no parity, one stop bit.
-- TODO: make the stop-bit count generic.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (
    CLK_HZ : positive := 50_000_000;
    BAUD   : positive := 115_200
  );
  port (
    clk     : in  std_logic;
    rst     : in  std_logic;
    start   : in  std_logic;
    data    : in  std_logic_vector(7 downto 0);
    tx      : out std_logic;
    busy    : out std_logic
  );
end entity uart_tx;

architecture rtl of uart_tx is
  constant DIVISOR : natural := CLK_HZ / BAUD;
  constant MASK    : std_logic_vector(7 downto 0) := x"FF";
  constant PATTERN : unsigned(11 downto 0) := 12ux"A5";
  constant LIMIT   : integer := 16#FFFF#;
  constant RATIO   : real := 1.5e-3;

  type state_t is (IDLE, START_BIT, DATA_BITS, STOP_BIT);
  signal state   : state_t := IDLE;
  signal shreg   : std_logic_vector(7 downto 0) := (others => '0');
  signal bit_idx : unsigned(2 downto 0);
  signal count   : natural range 0 to DIVISOR - 1 := 0;

  type stats_t is record
    frames : natural;
    errors : natural;
  end record;

  function parity(v : std_logic_vector) return std_logic is
    variable p : std_logic := '0';
  begin
    for i in v'range loop
      p := p xor v(i);
    end loop;
    return p;
  end function parity;

  component sync_ff is
    port (d : in std_logic; q : out std_logic);
  end component;

  /* VHDL-2008 block comment
     spanning two lines */
begin

  busy <= '0' when state = IDLE else '1';

  tx_fsm : process (clk) is
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= IDLE;
        tx    <= '1';
      elsif count /= 0 then
        count <= count - 1;
      else
        count <= DIVISOR - 1;
        case state is
          when IDLE =>
            if start = '1' then
              shreg <= data;
              state <= START_BIT;
            end if;
          when START_BIT =>
            tx      <= '0';
            bit_idx <= (others => '0');
            state   <= DATA_BITS;
          when DATA_BITS =>
            tx    <= shreg(to_integer(bit_idx));
            state <= STOP_BIT when bit_idx = 7 else DATA_BITS;
            bit_idx <= bit_idx + 1;
          when others =>
            tx    <= '1';
            state <= IDLE;
        end case;
      end if;
    end if;
  end process tx_fsm;

  gen_sync : for i in 0 to 1 generate
    u_sync : entity work.sync_ff port map (d => data(i), q => open);
  end generate gen_sync;

  assert DIVISOR > 1
    report "baud rate too high for clock " & integer'image(CLK_HZ)
    severity failure;

end architecture rtl;
