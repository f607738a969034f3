defmodule Shop.Cart do
  @moduledoc """
  A shopping cart kept in an `Agent`.

  ## Examples

      iex> {:ok, cart} = Shop.Cart.start_link([])
      iex> Shop.Cart.add(cart, "apple", 3)
      :ok
  """
  use Agent
  require Logger
  alias Shop.{Item, Pricing}

  @max_items 1_000
  @tax_rate 0.19
  @type line :: {String.t(), pos_integer()}

  @doc "Starts an empty cart."
  @spec start_link(keyword()) :: Agent.on_start()
  def start_link(opts \\ []) do
    Agent.start_link(fn -> %{} end, name: Keyword.get(opts, :name))
  end

  @doc ~S"""
  Adds `qty` units of `sku`; the literal #{not_interpolated} stays as text.
  """
  def add(cart, sku, qty \\ 1) when is_binary(sku) and qty > 0 do
    Agent.update(cart, fn items ->
      Map.update(items, sku, qty, &(&1 + qty))
    end)
  end

  def total(cart) do
    cart
    |> Agent.get(& &1)
    |> Enum.map(fn {sku, qty} -> Pricing.price(sku) * qty end)
    |> Enum.sum()
    |> Kernel.*(1 + @tax_rate)
    |> Float.round(2)
  end

  defp check_limit(items) do
    case map_size(items) do
      n when n > @max_items ->
        Logger.warning("cart too large: #{n} items (max #{@max_items})")
        {:error, :too_large}

      _other ->
        :ok
    end
  end

  def receipt(cart, %Item{name: name} = item) do
    lines = for {sku, qty} <- Agent.get(cart, & &1), do: "#{sku}\tx#{qty}\n"
    header = ~s(Receipt for "#{name}")
    pattern = ~r/^[A-Z]{3}-\d+$/i
    words = ~w[apple pear plum]a
    date = ~D[2024-05-01]
    char = ?A
    hex = 0xFF + 0b1010 + 0o17
    {header, lines, pattern, words, date, char, hex, item.price, :"quoted atom"}
  end

  def render(assigns) do
    ~H"""
    <div class="cart" id={"cart-#{@id}"}>
      <%= for item <- @items do %>
        <.item_row name={item.name} qty={item.qty} />
      <% end %>
      <!-- TODO: totals row -->
    </div>
    """
  end

  def safe_div(a, b) do
    try do
      {:ok, div(a, b)}
    rescue
      e in ArithmeticError -> {:error, Exception.message(e)}
    after
      :telemetry.execute([:shop, :div], %{count: 1})
    end
  end
end
