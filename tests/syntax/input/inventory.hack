#!/usr/bin/env hhvm
/**
 * Stock keeping for a small shop.
 * @author Lexora project
 */
namespace Shop\Inventory;

use namespace HH\Lib\{C, Str, Vec};
use type Shop\Model\Item;

// TODO: persist the stock
enum Status: string as string {
  OK = 'ok';
  LOW = 'low';
  SOLD_OUT = 'sold out';
}

type Row = shape('name' => string, 'price' => float, ?'count' => int);

final class Inventory<T as Item> implements \Countable {
  const int MAX_ITEMS = 1_000;
  private dict<string, T> $items = dict[];

  public function __construct(private float $rate = 0.2) {}

  <<__Memoize>>
  public function count(): int {
    return C\count($this->items);
  }

  public function add(T $item, int $units = 1): bool {
    if ($units <= 0 || $units > self::MAX_ITEMS) {
      return false;
    }
    $known = idx($this->items, $item->name);
    if ($known is nonnull) {
      $known->count += $units;
    } else {
      $this->items[$item->name] = $item;
    }
    return true;
  }

  public function status(T $item): Status {
    return match ($item->count) {
      0 => Status::SOLD_OUT,
      default => $item->count < 5 ? Status::LOW : Status::OK,
    };
  }

  public async function totalAsync(): Awaitable<float> {
    $sums = await Vec\map_async(
      $this->items,
      async ($item) ==> $item->price * $item->count,
    );
    return Vec\sum($sums) * (1 + $this->rate) << 0;
  }

  public function report(): string {
    return $this->items
      |> Vec\map($$, $i ==> Str\format("%-10s %d\n", $i->name, $i->count))
      |> Str\join($$, '');
  }

  public function render(): \XHPChild {
    $title = "Stock of {$this->count()} items";
    return
      <div class="inventory" data-count={$this->count()}>
        <h1>{$title}</h1>
        <ul>
          {Vec\map($this->items, $i ==> <li>{$i->name} &amp; more</li>)}
        </ul>
      </div>;
  }
}

<<__EntryPoint>>
async function main(): Awaitable<void> {
  $stock = new Inventory(0.25);
  $stock->add(new Item('pen', 1.25, 40));
  $numbers = vec[42, 0x2A, 0b101010, 0o52, 1.5e3, .25];
  $label = "Total: $numbers[0] items\t\"EUR\"";
  $help = <<<EOT
Stock report for {$stock->count()} items.
Use \$stock->report() to print it.
EOT;
  $raw = <<<'RAW'
No $interpolation here.
RAW;
  echo await $stock->totalAsync(), "\n", $label, $help, $raw;
}
