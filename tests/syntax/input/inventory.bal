import ballerina/http;
import ballerina/io;
import ballerina/log as logger;

// TODO: keep the stock in a database
configurable int port = 9090;
const decimal TAX_RATE = 0.2d;
const int MAX_ITEMS = 1000;

# An item on the shelf.
#
# + name - the item's name
# + price - the unit price
# + count - how many are in stock
public type Item record {|
    readonly string name;
    decimal price;
    int count = 0;
|};

public type OutOfStock distinct error;

isolated table<Item> key(name) stock = table [
    {name: "pen", price: 1.25, count: 40},
    {name: "ink", price: 3.5, count: 0}
];

# Returns the value of the whole stock, tax included.
# + return - the total
public isolated function total() returns decimal {
    lock {
        decimal sum = from Item item in stock
            where item.count > 0
            collect sum(item.price * <decimal>item.count);
        return sum * (1 + TAX_RATE);
    }
}

function classify(Item item) returns string {
    match item.count {
        0 => {
            return "sold out";
        }
        var n if n < 5 => {
            return string `running low: ${n} left`;
        }
        _ => {
            return "ok";
        }
    }
}

@http:ServiceConfig {cors: {allowOrigins: ["*"]}}
service /shop on new http:Listener(port) {
    resource function get items() returns Item[] {
        lock {
            return from var item in stock order by item.name select item.clone();
        }
    }

    resource function post items(@http:Payload Item item) returns http:Created|error {
        lock {
            if stock.hasKey(item.name) {
                return error OutOfStock("duplicate item: " + item.name);
            }
            stock.add(item.clone());
        }
        return http:CREATED;
    }
}

public function main() returns error? {
    int mask = 0xFF;
    float ratio = 1.5e3;
    string greeting = "Stock\t\"report\"\u{1F4E6}";
    xml page = xml `<p>${greeting}</p>`;
    string:RegExp word = re `[a-z]+`;
    byte[] data = base16 `aa bb`;
    worker counter returns int {
        return MAX_ITEMS + mask;
    }
    int counted = wait counter;
    decimal t = check trap total();
    io:println(greeting, " ", t, " ", ratio, counted);
    logger:printInfo("done", items = 'from);
    do {
        _ = check io:fileWriteString("stock.txt", page.toString());
    } on fail error e {
        io:println("failed: ", e.message());
    }
}
