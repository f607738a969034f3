# A tiny HTTP-ish router written in Crystal.
require "json"
require "./handlers/*"

module Router
  VERSION = "0.3.0"
  METHODS = %w(GET POST PUT DELETE)

  @[Flags]
  enum Option
    Strict
    Verbose
  end

  struct Route
    include JSON::Serializable

    getter method : String
    getter path : String
    @[JSON::Field(key: "handler_name")]
    property handler : String

    def initialize(@method, @path, @handler)
    end
  end

  abstract class Handler
    abstract def call(params : Hash(String, String)) : String

    def name : String
      self.class.name.downcase
    end
  end

  class Table(T)
    @@instances = 0_u32
    @routes = [] of Route

    def initialize(@options : Option = Option::None)
      @@instances += 1
    end

    def add(method : String, path : String, handler : T) : self
      raise ArgumentError.new("unknown method #{method}") unless METHODS.includes?(method)
      @routes << Route.new(method, path, handler.name)
      self
    end

    def match?(path) : Route?
      @routes.find { |r| r.path == path || path =~ /^#{Regex.escape(r.path)}\/\d+$/ }
    end

    macro define_shortcut(verb)
      def {{verb.id.downcase}}(path, handler)
        add({{verb.stringify}}, path, handler)
      end
    end

    {% for verb in %w(GET POST) %}
      define_shortcut({{verb}})
    {% end %}
  end
end

lib LibC
  fun getpid : Int32
end

timeout = 1.5_f32
limit = 0xFF_u8 + 1_000_i64
sep = '\n'
letter = 'a'
pid = LibC.getpid
names = %i[alpha beta]
raw = %q(no #{interpolation} here)
cmd = `uname -a`

text = <<-TEXT
  Router #{Router::VERSION}
  running as pid #{pid}
  TEXT
banner = <<-'ONE' + <<-TWO
  no #{interpolation}
  ONE
  pid #{pid}
  TWO

case ARGV.first?
when "serve"
  spawn { loop { sleep 1.second } }
  puts "serving on port %d" % 8080
when .nil?
  STDERR.puts "usage: router serve"
  exit 1
else
  pp({version: Router::VERSION, limit: limit})
end
