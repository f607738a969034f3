#!/usr/bin/env pike
#pike 8.0
#pragma strict_types
#charset utf-8
#include <module.h>
#define MAX_ITEMS 1024
#define DEBUG(X...) werror("debug: " X)

//! A small stock keeper.
//! @param name
//!   The display name.
//! @seealso
//!   @[Stdio.File]

/* Pike keeps counts in a mapping.
   TODO: add persistence with encode_value(). */

inherit Stdio.Readline;
import Protocols.HTTP;

constant VERSION = "1.4";
protected mapping(string:int) items = ([]);
private array(string) log = ({});
multiset(string) tags = (< "fresh", "local" >);
int(0..255) level = 0x1F;
float ratio = 2.5e-3;

class Item {
  string name;
  int count = 1;

  protected void create(string name, int|void count) {
    this::name = name;
    if (count) this::count = count;
  }

  protected string _sprintf(int type) {
    return sprintf("Item(%O, %d)", name, count);
  }
}

int add(string item, int amount)
{
  if (amount <= 0)
    error("Amount must be positive, got %d.\n", amount);
  items[item] += amount;
  log += ({ sprintf("added %d x %s", amount, item) });
  return items[item];
}

string report()
{
  string out = "";
  foreach (sort(indices(items)); int i; string key) {
    out += sprintf("%2d. %-12s %5d\n", i + 1, key, items[key]);
  }
  return out;
}

int main(int argc, array(string) argv)
{
  add("apple", 3);
  add("pear", 2);
  mixed err = catch {
    add("plum", -1);
  };
  if (err) werror("failed: %s", describe_error(err));

  string banner = #"Multi-line
  literal with \"quotes\" and %s";
  string raw = #(raw text with "quotes" and \n kept#);
  int c = 'a', nl = '\n';
  function(int:int) twice = lambda(int x) { return x * 2; };
  array(int) doubled = map(({ 1, 2, 3 }), twice);
  mapping m = ([ "a": 1, "b": ({ 2, 3 }) ]);
  object file = Stdio.File("/tmp/out.txt", "wct");
  file->write(report());
  switch (argc) {
    case 1: write("no arguments\n"); break;
    default: write("%d arguments\n", argc - 1);
  }
#ifdef DEBUG_ON
  DEBUG("items: %O\n", items);
#endif
  return sizeof(doubled) == 3 ? 0 : 1;
}
