// Weather dashboard model and a tiny command-line client.
library weather;

import 'dart:async';
import 'dart:convert' show jsonDecode, JsonEncoder;
import 'package:http/http.dart' as http;

part 'weather.g.dart';

/// A single observation from a station.
///
/// Use [Reading.fromJson] to build one from the API response; see
/// also [Station].
@immutable
final class Reading {
  const Reading(this.station, this.celsius, {required this.at});

  factory Reading.fromJson(Map<String, dynamic> json) => Reading(
        json['station'] as String,
        (json['temp'] as num).toDouble(),
        at: DateTime.parse(json['at'] as String),
      );

  final String station;
  final double celsius;
  final DateTime at;

  double get fahrenheit => celsius * 9 / 5 + 32;

  @override
  String toString() => 'Reading($station, ${celsius.toStringAsFixed(1)} °C at $at)';
}

sealed class Trend {}
class Rising extends Trend {}
class Falling extends Trend {}

enum Unit { metric, imperial }

/* Thresholds, in degrees. /* Nested comments are fine. */
   TODO: make these configurable */
const int maxReadings = 1_000;
const mask = 0xFF00;
const double freezing = 0.0, boiling = 1e2, tiny = .5e-3;

mixin Cache on Object {
  final _store = <String, Reading>{};
  Reading? lookup(String key) => _store[key];
}

class Client with Cache {
  Client(this.baseUrl);

  final Uri baseUrl;
  late final StreamController<Reading> _updates = StreamController.broadcast();

  Stream<Reading> get updates => _updates.stream;

  Future<List<Reading>> fetch(String station, {int limit = 10}) async {
    final response = await http.get(baseUrl.resolve('/v1/$station?limit=$limit'));
    if (response.statusCode != 200) {
      throw HttpException('status ${response.statusCode}: "${response.body}"');
    }
    final data = jsonDecode(response.body) as List<dynamic>;
    return [
      for (final item in data)
        if (item is Map<String, dynamic>) Reading.fromJson(item),
    ];
  }

  Stream<int> countdown(int from) async* {
    for (var i = from; i >= 0; i--) {
      yield i;
      await Future.delayed(const Duration(milliseconds: 250));
    }
  }
}

String describe(Trend trend, (double, double) range) => switch (trend) {
      Rising() when range.$2 > 30 => 'getting hot',
      Rising() => 'warming',
      Falling() => 'cooling',
    };

void main(List<String> args) async {
  final client = Client(Uri.parse(r'https://api.example.org/weather?q=$raw'));
  final station = args.isNotEmpty ? args.first : 'EDDB';
  final escapes = 'tab\t, dollar \$, unicode \u00e9 \u{1F600}, hex \x41';
  final banner = """
Station: $station
  readings: ${maxReadings ~/ 10}
""";
  final path = r'''C:\data\raw\''';
  final unclosed = 'no closing quote
  try {
    final readings = await client.fetch(station, limit: 5);
    readings.forEach(print);
    final hottest = readings.fold<double>(double.negativeInfinity, (m, r) => r.celsius > m ? r.celsius : m);
    print('hottest: $hottest, cached: ${client.lookup(station) ?? 'none'}');
  } on FormatException catch (e) {
    print('bad data: ${e.message}'); // FIXME: report to the server
  } catch (e, stack) {
    rethrow;
  } finally {
    print(#done);
  }
  var (lo, hi) = (freezing, boiling);
  assert(lo < hi, 'range is inverted');
  print(banner + escapes + path);
}
