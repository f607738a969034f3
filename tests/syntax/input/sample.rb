# frozen_string_literal: true

require "json"
require_relative "lib/formatter"

=begin
Order processing for the shop backend.
TODO: move the tax table into config
=end

module Shop
  VERSION = "2.4.1"
  TAX_RATES = { de: 0.19, fr: 0.2, "uk" => 0.2 }.freeze
  STATES = %i[pending paid shipped cancelled].freeze
  HEADERS = %w(id customer total)

  class OrderError < StandardError; end

  class Order
    include Comparable
    attr_reader :id, :lines, :state

    @@count = 0

    def initialize(id, customer:, lines: [])
      @id = id
      @customer = customer
      @lines = lines
      @state = :pending
      @@count += 1
    end

    def self.count = @@count

    def total(currency = "EUR")
      sum = @lines.sum { |line| line[:price] * line.fetch(:qty, 1) }
      format("%.2f %s", sum * (1 + tax_rate), currency)
    end

    def paid? = @state == :paid

    def pay!
      raise OrderError, "order #{@id} is #{@state}" unless @state == :pending
      @state = :paid
      self
    end

    def <=>(other)
      id <=> other.id
    end

    def [](index)
      @lines[index]
    end

    def to_s
      "#<Order #@id #{@lines.size} lines, \"#{@customer}\">\n"
    end

    private

    def tax_rate
      TAX_RATES.fetch(@customer[:country]&.to_sym, 0.0)
    end
  end

  def self.import(path)
    data = JSON.parse(File.read(path), symbolize_names: true)
    data.each_with_index.map do |row, i|
      next if row[:lines].nil? || row[:lines].empty?

      Order.new(i + 1, customer: row[:customer], lines: row[:lines])
    end.compact
  rescue Errno::ENOENT => e
    warn "missing file: #{e.message}"
    []
  end
end

orders = Shop.import(ARGV.first || "orders.json")
big, small = orders.partition { |o| o.lines.size > 0x10 }
pattern = /\A(?<sku>[A-Z]{3})-(\d+)\z/i
sku_re = %r{^/items/(\d+)$}
ratio = big.size / [small.size, 1].max
puts "ratio: #{ratio}" if ratio >= 1.5e0
printf("%-10s|%5d\n", 'big', big.size)

case ARGV[1]
when /^--json/ then puts orders.map(&:to_s).to_json
when "--count", "-c"
  puts Shop::Order.count
when nil
  $stderr.puts 'no mode given'
else
  exit 1
end

report = <<~EOS.strip
  Orders:   #{orders.size}
  Big:      #{big.size}
  Literal:  \#{not interpolated}
EOS

sql = <<-'SQL'
  SELECT * FROM orders WHERE id = #{raw}
  SQL

compare(<<~OLD, <<~NEW)
  total: #{orders.size - 1}
OLD
  total: #{orders.size}
NEW

items = %W[a#{1 + 1} b c]
char = ?A
1_000.times { |n| next unless n.even? }
counter = 0
counter += 1 while counter < 10
log = `git log --oneline -n #{counter}`

__END__
Anything here is data, read through DATA.read: if x then y end
