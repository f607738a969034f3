package com.example.shop
{
    import flash.events.Event;
    import flash.events.EventDispatcher;
    import flash.utils.*;

    /**
     * Keeps the stock of a shop and reports changes.
     * @author Lexora project
     * @see Item
     */
    [Event(name="change", type="flash.events.Event")]
    [Bindable]
    public class Inventory extends EventDispatcher implements IStock
    {
        public static const MAX_ITEMS:int = 1000;
        private static const PATTERN:RegExp = /^[a-z][\w-]*$/i;
        private var _items:Vector.<Item> = new Vector.<Item>();
        private var _rate:Number = 0.2;
        protected var lastChange:Date;
        internal var mask:uint = 0xFF00;

        // TODO: load the stock from a server
        public function Inventory(rate:Number = 0.2)
        {
            super();
            _rate = rate;
        }

        public function get count():int
        {
            return _items.length;
        }

        public function set rate(value:Number):void
        {
            if (isNaN(value) || value < 0) {
                throw new ArgumentError("rate must be positive: " + value);
            }
            _rate = value;
        }

        /** Adds an item, or more units of one already there. */
        public function add(item:Item, units:int = 1):Boolean
        {
            if (!PATTERN.test(item.name)) return false;
            for each (var known:Item in _items) {
                if (known.name == item.name) {
                    known.count += units;
                    dispatchEvent(new Event(Event.CHANGE));
                    return true;
                }
            }
            item.count = units;
            _items.push(item);
            lastChange = new Date();
            dispatchEvent(new Event(Event.CHANGE));
            return true;
        }

        public function total():Number
        {
            var sum:Number = 0;
            for (var i:int = 0; i < _items.length; i++) {
                sum += _items[i].price * _items[i].count;
            }
            return sum * (1 + _rate) / 100 / 2;
        }

        override public function toString():String
        {
            var lines:Array = [];
            _items.forEach(function (item:Item, index:int, all:Vector.<Item>):void {
                lines.push(item.name + "\t" + item.count + " \"units\"");
            });
            return lines.join('\n');
        }

        CONFIG::debug {
            public function dump():void
            {
                trace("items: " + count, getQualifiedClassName(this));
                var o:Object = {name: "pen", price: 1.25e0, tags: ["blue", 'ink']};
                delete o.tags;
                trace(typeof o, o is Object, o as Item, 1.5 / 3);
            }
        }

        private function onTimer(event:*):void
        {
            switch (count) {
                case 0:
                    trace("empty");
                    break;
                default:
                    trace(count > MAX_ITEMS ? "full" : "ok");
            }
        }
    }
}
