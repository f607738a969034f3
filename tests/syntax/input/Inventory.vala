/* Inventory.vala -- a GObject-based stock keeper.
 * Build: valac --pkg gio-2.0 Inventory.vala
 */
using GLib;

namespace Shop {
    public errordomain StockError {
        NEGATIVE,
        UNKNOWN_ITEM
    }

    public enum Unit { PIECE, KILOGRAM, LITRE }

    /**
     * Keeps counts of items.
     *
     * @param name the display name
     * @since 1.2
     */
    [CCode (cname = "shop_inventory", ref_function = "shop_inventory_ref")]
    public class Inventory : Object {
        private HashTable<string, int> items = new HashTable<string, int> (str_hash, str_equal);
        public string name { get; construct set; default = "default"; }
        public int count { get { return (int) items.size (); } }
        public signal void changed (string item, int total);

        public const double VAT = 0.19;
        private static uint instances = 0U;

        public Inventory (string name) {
            Object (name: name);
            instances++;
        }

        public int add (string item, int amount) throws StockError
            requires (item.length > 0)
            ensures (result >= 0)
        {
            if (amount < 0) {
                throw new StockError.NEGATIVE ("amount %d for %s", amount, item);
            }
            int total = items.contains (item) ? items[item] + amount : amount;
            items[item] = total;
            changed (item, total);
            return total;
        }

        public async string report_async (Cancellable? cancellable = null) {
            var builder = new StringBuilder ();
            foreach (unowned string key in items.get_keys ()) {
                builder.append_printf ("%-12s %5d\n", key, items[key]);
                Idle.add (report_async.callback);
                yield;
            }
            return (owned) builder.str;
        }
    }
}

int main (string[] args) {
    var inv = new Shop.Inventory ("shop");
    inv.changed.connect ((item, total) => {
        print (@"$item now at $total (×$(total * 2))\n");
    });
    try {
        inv.add ("apple", 3);
        inv.add ("pear", -1);
    } catch (Shop.StockError e) {
        stderr.printf ("error: %s\n", e.message);
    } finally {
        debug ("done");
    }

    string banner = """Verbatim "quotes" and \n stay as typed""";
    char tab = '\t';
    unichar heart = '\u2665';
    uint64 big = 0xFFFFFFFFUL + 42;
    float ratio = 2.5f;
#if DEBUG
    message ("big = %" + uint64.FORMAT, big);
#else
    message ("ratio %.2f, tab %c, heart %s", ratio, tab, heart.to_string ());
#endif
    return args.length > 1 ? 0 : 1;
}
