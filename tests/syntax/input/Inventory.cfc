/**
 * Keeps the stock of the shop.
 * @author Lexora project
 */
component accessors="true" extends="shop.BaseService" {

    property name="items" type="array";
    property numeric taxRate;

    public Inventory function init(numeric taxRate = 0.2) {
        variables.items = [];
        variables.taxRate = arguments.taxRate;
        return this;
    }

    // TODO: validate the price
    public void function add(required string name, numeric price = 1.25, numeric count = 1) {
        var item = {name: arguments.name, price: arguments.price, count: arguments.count};
        arrayAppend(variables.items, item);
    }

    public numeric function total() {
        var sum = 0;
        for (var item in variables.items) {
            sum += item.price * item.count;
        }
        return sum * (1 + variables.taxRate);
    }

    remote string function report() returnformat="plain" {
        var lines = [];
        for (var i = 1; i LTE arrayLen(variables.items); i++) {
            var it = variables.items[i];
            if (it.count EQ 0 OR it.price LT 0.01) {
                continue;
            }
            arrayAppend(lines, "#it.name#: #it.count# x #numberFormat(it.price, '9.99')#");
        }
        return arrayToList(lines, chr(10)) & " ""done""";
    }

    private struct function load(string path) {
        try {
            return deserializeJSON(fileRead(arguments.path));
        } catch (any e) {
            writeLog(text = "could not load: " & e.message, type = "error");
            return {};
        }
    }
}
