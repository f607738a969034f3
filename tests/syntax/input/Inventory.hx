package shop;

import haxe.ds.StringMap;
import haxe.macro.Expr;
using StringTools;

/**
 * Keeps the stock of a shop.
 * @author Lexora project
 */
@:keep
class Inventory<T:Item> implements IStock {
    public static inline final MAX_ITEMS:Int = 1_000;
    static final PATTERN = ~/^[a-z][\w-]*$/i;

    var items:StringMap<T> = new StringMap();
    var rate(default, set):Float = 0.2;
    public var count(get, never):Int;

    // TODO: read the stock from a file
    public function new(?rate:Float) {
        if (rate != null) this.rate = rate;
    }

    function get_count():Int {
        return [for (item in items) item.count].fold((c, sum) -> c + sum, 0);
    }

    function set_rate(value:Float):Float {
        if (Math.isNaN(value) || value < 0)
            throw 'rate must be positive, not $value';
        return rate = value;
    }

    public function add(item:T, units = 1):Bool {
        if (!PATTERN.match(item.name)) return false;
        switch items.get(item.name) {
            case null:
                item.count = units;
                items.set(item.name, item);
            case known:
                known.count += units;
        }
        return true;
    }

    public function report():String {
        var buf = new StringBuf();
        for (name => item in items) {
            buf.add('${name.rpad(" ", 10)} ${item.price * item.count}\n');
        }
        buf.add("Total:\t" + Std.string(total()) + " \"EUR\"");
        return buf.toString();
    }

    function total():Float {
        var sum = 0.0;
        for (item in items) sum += item.price * item.count;
        return sum * (1 + rate);
    }

    #if (debug && !display)
    public function dump() {
        trace('items: $count', untyped __js__("typeof window"));
        var numbers = [42, 0xFF, 0b1010, 1.5e3, .25, 7i64, 255u8, 1.0f64];
        trace(numbers, cast(items, Dynamic));
    }
    #elseif js
    public function dump() js.Browser.console.log(items);
    #else
    public function dump() {}
    #end

    public static macro function build():Array<Field> {
        var fields = haxe.macro.Context.getBuildFields();
        var name = "generated";
        fields.push({name: name, access: [APublic], kind: FVar(macro :Int, macro $v{42}), pos: haxe.macro.Context.currentPos()});
        return fields;
    }
}

enum Kind {
    Tool;
    Food(expiry:Date);
}

abstract Price(Float) from Float to Float {
    @:op(A + B) function add(other:Price):Price return this + other;
}

typedef Item = {
    var name:String;
    var price:Float;
    @:optional var count:Int;
}
