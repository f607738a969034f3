#!/usr/bin/env rdmd
/++
 + wordfreq - counts the words of its input and prints the most frequent.
 +
 + Params:
 +     args = the files to read; standard input when there are none
 + Returns: 0 on success
 + See_Also: $(LINK2 https://dlang.org/phobos/std_algorithm.html, std.algorithm)
 +/
module tools.wordfreq;

import std.algorithm : sort, splitter, filter;
import std.stdio;
import std.string : toLower, strip;
import io = std.file;

enum maxWords = 10;
enum Mode : ubyte { plain, json = 0x02, csv = 0b100 }

/// A word with the number of times it was seen.
struct Entry
{
    string word;
    size_t count;

    int opCmp(ref const Entry other) const @safe pure nothrow @nogc
    {
        return count == other.count ? 0 : (count > other.count ? -1 : 1);
    }
}

class Counter(T = string) if (is(T : const(char)[]))
{
    private size_t[T] table;
    @property size_t distinct() const { return table.length; }

    void add(T word) @trusted
    {
        /+ Nested comments /+ like this one +/ are allowed,
           and they may hide code: table[word] = 0; +/
        table[word.toLower.idup]++;
    }

    Entry[] top(size_t n)
    {
        Entry[] entries;
        foreach (word, count; table)
            entries ~= Entry(word, count);
        sort(entries);
        return entries[0 .. n < $ ? n : $];
    }
}

unittest
{
    auto c = new Counter!string;
    c.add("a"); c.add("A");
    assert(c.distinct == 1, "case is folded");
}

int main(string[] args)
{
    auto counter = new Counter!();
    const ratio = 0.75, big = 1_000_000UL, tiny = 1.5e-3f, hexf = 0x1.8p2;
    string usage = r"wordfreq [FILE...] (reads C:\input when given no file)";
    string banner = `word    count`;
    wstring wide = "w\u00f6rter\t\&amp;more"w;
    auto script = q{ writeln("generated at compile time"); };
    auto help = q"(Usage: wordfreq (options) files)";
    auto notes = q"EOS
Counts words.
  Case is ignored.
EOS";

    if (args.length > 1 && args[1] == "--help") {
        writeln(usage);
        return 0;
    }
    foreach (line; stdin.byLine)
        foreach (word; line.splitter.filter!(w => w.length > 2))
            counter.add(word.idup);

    version (Windows) enum newline = "\r\n"; else enum newline = "\n";
    foreach (i, e; counter.top(maxWords))
        writefln("%2d. %-20s %6d%s", i + 1, e.word, e.count, newline);
    writeln(i"$(counter.distinct) distinct words, mode $(Mode.plain)");
    debug stderr.writeln(__FILE__, ":", __LINE__, ' ', 'x', '\n');
    return 0;
}
