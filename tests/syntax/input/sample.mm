// sample.mm -- an Objective-C++ bridge between a C++ cache and Cocoa.
#import <Foundation/Foundation.h>
#include <unordered_map>
#include <string>
#include <memory>

NS_ASSUME_NONNULL_BEGIN

namespace shop {
template <typename T>
class Cache final {
public:
    explicit Cache(std::size_t capacity) : capacity_(capacity) {}
    void put(const std::string &key, T value) {
        if (items_.size() >= capacity_) items_.clear();  // TODO: LRU eviction
        items_[key] = std::move(value);
    }
    const T *get(const std::string &key) const noexcept {
        auto it = items_.find(key);
        return it == items_.end() ? nullptr : &it->second;
    }
private:
    std::size_t capacity_;
    std::unordered_map<std::string, T> items_;
};
} // namespace shop

@protocol InventoryDelegate <NSObject>
@optional
- (void)inventory:(id)inventory didChangeItem:(NSString *)name;
@end

@interface Inventory : NSObject
@property (nonatomic, copy) NSString *name;
@property (nonatomic, weak, nullable) id<InventoryDelegate> delegate;
@property (nonatomic, readonly) NSUInteger count;
- (instancetype)initWithName:(NSString *)name;
- (BOOL)addItem:(NSString *)item amount:(NSInteger)amount;
@end

@implementation Inventory {
    std::unique_ptr<shop::Cache<int>> _cache;
    NSMutableDictionary<NSString *, NSNumber *> *_items;
}

- (instancetype)initWithName:(NSString *)name {
    if ((self = [super init])) {
        _name = [name copy];
        _items = [NSMutableDictionary dictionary];
        _cache = std::make_unique<shop::Cache<int>>(128);
    }
    return self;
}

- (NSUInteger)count {
    return _items.count;
}

- (BOOL)addItem:(NSString *)item amount:(NSInteger)amount {
    if (amount <= 0) {
        NSLog(@"amount must be positive, got %ld for %@", (long)amount, item);
        return NO;
    }
    NSInteger total = [_items[item] integerValue] + amount;
    _items[item] = @(total);
    _cache->put(std::string(item.UTF8String), static_cast<int>(total));
    if ([self.delegate respondsToSelector:@selector(inventory:didChangeItem:)]) {
        [self.delegate inventory:self didChangeItem:item];
    }
    return YES;
}

- (void)reportWithCompletion:(void (^)(NSString *report))completion {
    NSArray<NSString *> *keys = [_items.allKeys sortedArrayUsingSelector:@selector(compare:)];
    NSMutableString *out = [NSMutableString string];
    for (NSString *key in keys) {
        [out appendFormat:@"%-12@ %5@\n", key, _items[key]];
    }
    dispatch_async(dispatch_get_main_queue(), ^{
        completion(out);
    });
}

@end

NS_ASSUME_NONNULL_END

int main(int argc, const char *argv[]) {
    @autoreleasepool {
        Inventory *inventory = [[Inventory alloc] initWithName:@"shop"];
        [inventory addItem:@"apple" amount:3];
        auto numbers = @[@1, @2.5, @YES];
        NSDictionary *config = @{@"limit": @1024, @"ratio": @0.75};
        std::vector<int> values{1, 2, 3};
        auto sum = [&values]() { int s = 0; for (int v : values) s += v; return s; }();
        @try {
            [inventory addItem:@"pear" amount:-1];
        } @catch (NSException *e) {
            NSLog(@"%@", e.reason);
        }
        NSLog(@"%@ %@ %d", numbers, config, sum);
    }
    return 0;
}
