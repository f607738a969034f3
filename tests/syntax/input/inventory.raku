#!/usr/bin/env raku
# inventory.raku -- stock keeping with classes, grammars and promises.
# TODO: persist the log with spurt()

use v6.d;
use JSON::Fast;

#| A kind of item with a count.
class Item {
    has Str $.name is required;
    has Int $.count is rw = 0;
    has Rat $!price = 1.5;

    method total(--> Rat) { $!price * $.count }
    method gist { "Item($!name, {$.count})" }
}

class Inventory does Associative {
    has %!items;
    has @.log;

    multi method add(Str:D $name, Int:D $amount where * > 0 = 1) {
        %!items{$name} //= Item.new(:$name);
        %!items{$name}.count += $amount;
        @!log.push: "added $amount × $name at {now.DateTime.hh-mm-ss}";
        self
    }
    multi method add($name, $amount) { fail "amount must be positive, got $amount" }

    method report {
        for %!items.values.sort(*.name) -> $item {
            say sprintf('%-12s %5d', $item.name, $item.count);
        }
    }
}

grammar Command {
    token TOP     { <verb> \s+ <item> [ \s+ <amount> ]? }
    token verb    { 'add' | 'remove' }
    token item    { <[a..z]>+ }
    token amount  { \d+ }
}

my $inv = Inventory.new;
$inv.add('apple', 3).add("pear");
my @numbers = 1_000_000, 0xFF, 0b1010, 0o17, :16<FF>, 3.14, 1e-3, 2i;
my %config = name => 'shop', limit => 1024, :verbose;
my @words = <apple pear plum>;
my $ratio = 1/3;
my $text = q{single {nested} braces};
my $greeting = qq[Hello, $*USER! Items: @numbers[0]];
my $path = %*ENV<HOME> ~ '/stock.json';

if Command.parse('add apple 5') -> $m {
    $inv.add(~$m<item>, +$m<amount>);
}
elsif $text ~~ /^ \w+ \s+ (\d+)? $/ {
    say "matched: $0";
}

given $ratio {
    when * < 0.5 { say 'small' }
    default      { say 'large' }
}

my $cleaned = $text.subst(/\s+/, ' ', :g);
(my $copy = $text) ~~ s/braces/brackets/;
my @squares = (1..10).map(* ** 2).grep(* %% 2);
my $total = [+] @squares;
my $p = start { sleep 0.1; 42 };
await $p;

my $report = q:to/END/;
    Inventory report
    Total: many items
    END

#`( An embedded
    comment that spans lines. )
CATCH { default { note "error: {.message}" } }
END { say "done after {now - INIT now} seconds" }

=begin pod
=head1 NAME
inventory.raku - B<stock keeping> for small shops
=end pod
