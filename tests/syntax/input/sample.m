//  LXBookmarkStore.m
//  Keeps the user's bookmarks and saves them as a property list.

#import <Foundation/Foundation.h>
#import "LXBookmarkStore.h"

#define LXLog(fmt, ...) NSLog(@"[LX] " fmt, ##__VA_ARGS__)

NS_ASSUME_NONNULL_BEGIN

static NSString *const LXBookmarksKey = @"bookmarks";
static const NSUInteger LXMaxBookmarks = 500;

@interface LXBookmark : NSObject <NSSecureCoding, NSCopying>
@property (nonatomic, copy, readonly) NSString *title;
@property (nonatomic, strong) NSURL *url;
@property (nonatomic, getter=isPinned) BOOL pinned;
- (instancetype)initWithTitle:(NSString *)title url:(NSURL *)url NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
@end

@interface LXBookmarkStore ()
@property (nonatomic, strong) NSMutableArray<LXBookmark *> *items;
@property (nonatomic, copy, nullable) void (^changeHandler)(NSUInteger count);
@end

@implementation LXBookmarkStore

+ (instancetype)sharedStore
{
    static LXBookmarkStore *store = nil;
    static dispatch_once_t once;
    dispatch_once(&once, ^{
        store = [[self alloc] init];
    });
    return store;
}

- (instancetype)init
{
    if ((self = [super init])) {
        _items = [NSMutableArray arrayWithCapacity:16];
        [[NSNotificationCenter defaultCenter] addObserver:self
                                                 selector:@selector(save:)
                                                     name:UIApplicationWillTerminateNotification
                                                   object:nil];
    }
    return self;
}

- (BOOL)addBookmarkWithTitle:(NSString *)title url:(NSURL *)url error:(NSError **)error
{
    if (self.items.count >= LXMaxBookmarks) {
        if (error) {
            *error = [NSError errorWithDomain:@"LXBookmarkStore"
                                         code:-1
                                     userInfo:@{NSLocalizedDescriptionKey: @"Too many bookmarks"}];
        }
        return NO;
    }
    LXBookmark *bookmark = [[LXBookmark alloc] initWithTitle:title url:url];
    [self.items addObject:bookmark];
    NSLog(@"Added %@ (%lu total, %.1f%% full)", title, (unsigned long)self.items.count,
          100.0 * self.items.count / LXMaxBookmarks);
    if (self.changeHandler) {
        self.changeHandler(self.items.count);
    }
    return YES;
}

- (NSArray<NSString *> *)titlesMatching:(NSString *)prefix
{
    NSMutableArray *titles = [NSMutableArray array];
    for (LXBookmark *bookmark in self.items) {
        if ([bookmark.title hasPrefix:prefix] && !bookmark.isPinned) {
            [titles addObject:bookmark.title];
        }
    }
    [titles sortUsingComparator:^NSComparisonResult(NSString *a, NSString *b) {
        return [a localizedCaseInsensitiveCompare:b];
    }];
    return [titles copy];
}

#pragma mark - Persistence

- (void)save:(nullable NSNotification *)note
{
    NSArray *plist = @[@1, @YES, @(self.items.count), @"version"];
    @try {
        [[NSUserDefaults standardUserDefaults] setObject:plist forKey:LXBookmarksKey];
    } @catch (NSException *exception) {
        // TODO: report this to the user
        LXLog(@"could not save: %@", exception.reason);
    } @finally {
        self.changeHandler = nil;
    }
}

@end

NS_ASSUME_NONNULL_END
