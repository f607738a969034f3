import Foundation
import struct CoreGraphics.CGFloat
@testable import TodoKit

// MARK: - Model

/// A task on the list.
///
/// - Parameters:
///   - title: what to do
///   - due: when it is due, if ever
/// - Returns: nothing, it is a type
struct TodoItem: Identifiable, Codable, Hashable {
    let id: UUID
    var title: String
    var due: Date?
    var priority = 0x0F
    var done = false
}

/** Errors of the store. */
enum StoreError: Error, CustomStringConvertible {
    case notFound(id: UUID)
    case corrupted(reason: String)

    var description: String {
        switch self {
        case .notFound(let id): return "no item \(id.uuidString)"
        case .corrupted(let reason): return "corrupted: \(reason)"
        }
    }
}

/* Persistence is naive: /* nested comments */ are allowed.
   TODO: use a database */
@MainActor
final class TodoStore: ObservableObject {
    @Published private(set) var items: [TodoItem] = []
    private let url: URL
    static let maxItems = 1_000
    private lazy var encoder = JSONEncoder()
    weak var delegate: AnyObject?
    let ratio = 1.5e-3, hexFloat = 0x1.8p2, flags = 0b1010_1010, mode = 0o755

    init(url: URL) {
        self.url = url
    }

    var pending: Int {
        get { items.filter { !$0.done }.count }
    }

    var title = "Todo" {
        didSet { print("title changed from \(oldValue) to \(title)") }
    }

    func load() async throws {
        let data = try Data(contentsOf: url)
        guard !data.isEmpty else { throw StoreError.corrupted(reason: "empty file") }
        items = try JSONDecoder().decode([TodoItem].self, from: data)
    }

    @discardableResult
    func add(_ title: String, due: Date? = nil) -> TodoItem {
        let item = TodoItem(id: UUID(), title: title, due: due)
        items.append(item)
        return item
    }

    func remove(id: UUID) throws {
        guard let index = items.firstIndex(where: { $0.id == id }) else {
            throw StoreError.notFound(id: id)
        }
        items.remove(at: index)
    }

    func sorted<T: Comparable>(by key: KeyPath<TodoItem, T>) -> [TodoItem] {
        items.sorted { $0[keyPath: key] < $1[keyPath: key] }
    }
}

extension TodoStore {
    func report() -> String {
        let header = """
            Todo report
              open: \(pending) of \(items.count)\t(\(String(format: "%.1f", ratio * 100))%)
            done \
            """
        let regex = #"^\d+\s+"(\w+)"$"#
        let path = #"C:\todo\items.json, count \#(items.count)"#
        let unicode = "caf\u{E9} \"quoted\" \q"
        let unfinished = "no closing quote
        return header + regex + path + unicode
    }
}

#if os(iOS) && DEBUG
let platform = "iOS"
#elseif os(macOS)
let platform = "macOS"
#else
let platform = "other"
#endif

@available(iOS 15, macOS 12, *)
func runDemo() async {
    let store = await TodoStore(url: URL(fileURLWithPath: #file))
    for i in 1...3 where i != 2 {
        await store.add("Task \(i)")
    }
    repeat {
        defer { print("tick") }
    } while false
    do {
        try await store.load()
    } catch let error as StoreError {
        print(error) // FIXME: show an alert
    } catch {
        fatalError("unexpected: \(error)")
    }
    let names = await store.items.map(\.title).joined(separator: ", ")
    print(names, #function, #line)
}

// Regular expression literals, and division that is none.
let tag = /#[a-z]+\d*/
let date = #/(?<year>\d{4})-(?<month>\d{2})/#
let spaced = #/
  \s* (\w+)   # a word
/#
let ratio = total / count / 2
