// InventoryService.cs - stock keeping for the shop back end.
#nullable enable
using System;
using System.Collections.Generic;
using System.Linq;
using static System.Math;
using Json = System.Text.Json.JsonSerializer;

[assembly: System.Runtime.CompilerServices.InternalsVisibleTo("Shop.Tests")]

namespace Shop.Inventory;

/// <summary>
/// Keeps the stock of every article and reports shortages.
/// </summary>
/// <typeparam name="TKey">The article key, usually a SKU.</typeparam>
public sealed class InventoryService<TKey> : IDisposable where TKey : notnull
{
    private const int DefaultCapacity = 1_024;
    private const double Tolerance = 1e-6, Factor = .5d;
    private readonly Dictionary<TKey, Item> _items = new(DefaultCapacity);
    private bool _disposed;

    public event EventHandler<ShortageEventArgs>? Shortage;

    public int Count => _items.Count;
    public decimal TotalValue { get; private set; } = 0m;

    #region Stock changes

    /// <param name="key">The article to add.</param>
    /// <returns><c>true</c> when the article was new.</returns>
    public bool Add(TKey key, string name, int quantity, decimal price)
    {
        ObjectDisposedException.ThrowIf(_disposed, this);
        if (quantity < 0)
            throw new ArgumentOutOfRangeException(nameof(quantity), $"Quantity {quantity} is negative");

        var isNew = !_items.TryGetValue(key, out var item);
        item = isNew ? new Item(name, quantity, price) : item! with { Quantity = item.Quantity + quantity };
        _items[key] = item;
        TotalValue += quantity * price;
        return isNew;
    }

    public async Task<int> RemoveAsync(TKey key, int quantity, CancellationToken token = default)
    {
        await Task.Delay(TimeSpan.FromMilliseconds(10), token).ConfigureAwait(false);
        if (_items.TryGetValue(key, out var item) is false)
            return 0;

        var removed = Min(item.Quantity, quantity);
        _items[key] = item with { Quantity = item.Quantity - removed };
        if (item.Quantity - removed < item.Reorder)
            Shortage?.Invoke(this, new ShortageEventArgs(key.ToString() ?? "", item.Quantity - removed));
        return removed;
    }

    #endregion

    public IEnumerable<string> Report()
    {
        var lowStock = from pair in _items
                       where pair.Value.Quantity < pair.Value.Reorder
                       orderby pair.Value.Quantity descending
                       select pair.Value.Name;
        foreach (var name in lowStock)
            yield return string.Format("{0,-20} low ({1:P0})", name, Factor);

        var summary = _items.Values switch
        {
            { Count: 0 } => "empty",
            var values when values.Sum(i => i.Quantity) > 0x7FFF => "large",
            _ => $@"C:\reports\{DateTime.Now:yyyy-MM-dd}.txt",
        };
        yield return $"{Count,5} articles, value {TotalValue:C2}, {summary}";
        yield return """
            Raw "quoted" text, no \escapes here.
            """;
        yield return $$"""{"count": {{Count}}, "unit": "pcs"}""";
        yield return Json.Serialize(new { Count, Value = (double)TotalValue }) + '\n' + @"verbatim ""quotes""";
    }

    public void Dispose() => _disposed = true;

#if DEBUG
    public override string ToString() => $"InventoryService({Count})";
#elif false
    // never compiled
#endif
}

public record Item(string Name, int Quantity, decimal Price, int Reorder = 5);

public sealed class ShortageEventArgs(string sku, int left) : EventArgs
{
    public string Sku { get; } = sku;
    public int Left { get; init; } = left;
}
