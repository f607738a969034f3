#!/usr/bin/env python3
# -*- coding: utf-8 -*-
"""Inventory service: loads stock records and reports shortages.

Usage::

    >>> from inventory import Store
    >>> Store.from_csv("stock.csv").shortages(
    ...     limit=3)
    []

The report lists each item ... in stock order.
...
"""
from __future__ import annotations

import csv
import re
from dataclasses import dataclass, field
from pathlib import Path
from typing import Iterator, Optional

__all__ = ["Item", "Store"]

SKU_PATTERN = re.compile(r"^[A-Z]{3}-\d{4}$")
MAX_QTY = 1_000_000
RATE = 0.07
HEX_MASK, OCT_MODE, BIN_FLAGS = 0xFF_FF, 0o755, 0b1010
SMALL = 1.5e-3 + .25 - 3j


# region Data model
@dataclass(frozen=True)
class Item:
    """A single stock line.

    :param sku: the stock keeping unit, e.g. ``ABC-1234``
    :type sku: str
    :returns: nothing
    """

    sku: str
    name: str
    quantity: int = 0
    tags: list[str] = field(default_factory=list)
    price: Optional[float] = None

    def __post_init__(self) -> None:
        if not SKU_PATTERN.match(self.sku):
            raise ValueError(f"bad SKU {self.sku!r} for {self.name:>12}")

    @property
    def label(self) -> str:
        return "%s (%d in stock)" % (self.name, self.quantity)
# endregion


class Store:
    '''Holds items by SKU.'''

    def __init__(self, items: dict[str, Item] | None = None, *, strict=False):
        self._items = items or {}
        self.strict = strict

    @classmethod
    def from_csv(cls, path: str | Path, delimiter: str = ",") -> "Store":
        store = cls()
        with open(path, newline="", encoding="utf-8") as handle:
            for row in csv.DictReader(handle, delimiter=delimiter):
                store.add(Item(row["sku"], row['name'], int(row.get("qty", 0))))
        return store

    def add(self, item: Item) -> None:
        if item.sku in self._items and self.strict:
            raise KeyError(item.sku)  # TODO: merge quantities instead
        self._items[item.sku] = item

    def __iter__(self) -> Iterator[Item]:
        yield from sorted(self._items.values(), key=lambda i: i.sku)

    def shortages(self, limit: int = 10, threshold=5) -> list[Item]:
        low = [i for i in self if i.quantity < threshold]
        return low[:limit]

    async def sync(self, client, *, retries: int = 3) -> bool:
        for attempt in range(retries):
            try:
                await client.push([vars(i) for i in self])
            except (ConnectionError, TimeoutError) as exc:
                print(f"attempt {attempt + 1}/{retries} failed: {exc}", file=sys.stderr)
                continue
            else:
                return True
            finally:
                del exc
        return False


def describe(value: object) -> str:
    match value:
        case Item(quantity=0):
            return "out of stock"
        case Item(sku=sku, quantity=q) if q > MAX_QTY:
            return f"{sku}: suspicious quantity {q:,d}"
        case [first, *rest]:
            return f"{len(rest) + 1} items, first={first!s}"
        case {"sku": str() as sku}:
            return "raw record " + sku
        case _:
            return repr(value)


type Matrix = list[list[float]]
type Pairs[K, V] = dict[K, tuple[V, V]]
match = re.match(r"(\w+)=(\d+)", "qty=3")  # an ordinary name, not the soft keyword

report = f"""
Total: {sum(i.quantity for i in Store()):08.2f}
Width: {"x" * 3:{MAX_QTY}} {{literal braces}}
Items: {
    ", ".join(sorted(Store().items))
}
"""
escapes = "tab\tnewline\n quote\" unicode \u00e9 \N{BULLET} octal \101"
raw_bytes = rb"C:\temp\new" + b"\x00\xff"
template = "Hello, {name}! You owe {amount:.2f}" \
    .format(name="Ann", amount=12.5)
legacy = u'unterminated string stays on its line
after = not None and True or False


if __name__ == "__main__":
    import sys
    store = Store.from_csv(sys.argv[1])
    for item in store.shortages():
        print(item.label, end="\n")
    assert isinstance(store, Store), "expected a Store"
    sys.exit(0 if store else 1)
