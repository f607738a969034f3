//! A bounded ring buffer and a tiny command-line driver.
const std = @import("std");
const Allocator = std.mem.Allocator;
const assert = std.debug.assert;

/// A first-in, first-out queue with a fixed capacity.
pub fn RingBuffer(comptime T: type, comptime capacity: usize) type {
    return struct {
        const Self = @This();

        items: [capacity]T = undefined,
        head: usize = 0,
        len: usize = 0,

        pub const Error = error{ Full, Empty };

        pub fn push(self: *Self, item: T) Error!void {
            if (self.len == capacity) return error.Full;
            self.items[(self.head + self.len) % capacity] = item;
            self.len += 1;
        }

        pub fn pop(self: *Self) ?T {
            if (self.len == 0) return null;
            defer {
                self.head = (self.head + 1) % capacity;
                self.len -= 1;
            }
            return self.items[self.head];
        }
    };
}

const Level = enum(u8) { debug = 0x10, info = 0o20, warn = 0b0011_0000, err };

fn parseLevel(name: []const u8) !Level {
    return std.meta.stringToEnum(Level, name) orelse error.UnknownLevel;
}

test "ring buffer keeps order" {
    var ring = RingBuffer(i32, 4){};
    try ring.push(1);
    try ring.push(2);
    try std.testing.expectEqual(@as(?i32, 1), ring.pop());
    try std.testing.expectError(error.Full, blk: {
        var full = RingBuffer(u3, 1){};
        try full.push(7);
        break :blk full.push(1);
    });
}

pub fn main() !void {
    var gpa = std.heap.GeneralPurposeAllocator(.{}){};
    defer _ = gpa.deinit();
    const allocator: Allocator = gpa.allocator();

    const args = try std.process.argsAlloc(allocator);
    defer std.process.argsFree(allocator, args);

    const level = if (args.len > 1) parseLevel(args[1]) catch |e| {
        std.log.err("bad level '{s}': {}", .{ args[1], e });
        return e;
    } else Level.info;

    const usage =
        \\Usage: ring [LEVEL]
        \\  LEVEL is one of debug, info, warn, err; {d} levels in all
    ;
    const ratio: f64 = 1.5e-3 + 0.25 + 0x1.8p1;
    const tab = '\t';
    const smile = '\u{1F600}';
    const @"weird name" = 42_000;

    var ring = RingBuffer(u21, 8){};
    for (0..5) |i| {
        ring.push(@intCast(i)) catch unreachable;
    }
    while (ring.pop()) |value| : (ratio > 0) {
        std.debug.print("{d:>3} {x:0>4}\n", .{ value, value });
    }
    std.debug.print(usage ++ "\n{c}{u} {} {s}\n", .{ std.meta.fields(Level).len, tab, smile, @"weird name", @tagName(level) });
}
