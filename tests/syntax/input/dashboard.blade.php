{{-- Team dashboard. TODO: cache the statistics per team --}}
@extends('layouts.app', ['title' => __('Dashboard')])

@section('title', 'Dashboard — ' . $team->name)

@push('styles')
  <style>
    .stat { border-color: {{ $team->color ?? '#ccc' }}; }
  </style>
@endpush

@section('content')
<div class="dashboard" x-data="{ open: false }" @keydown.escape="open = false">
  <h1>{{ $team->name }} <small>{{ trans_choice('members.count', $team->members_count) }}</small></h1>

  @auth
    <p>Welcome back, {{ auth()->user()->first_name }}!</p>
  @elseauth('admin')
    <p>Administrator mode</p>
  @endauth

  @if ($stats->isEmpty())
    <x-empty-state icon="chart" :message="__('No data yet for :team', ['team' => $team->name])" />
  @elseif (count($stats) > 10 && ! request()->boolean('all'))
    <p>Showing the first 10 of {{ count($stats) }} entries.</p>
  @else
    <ul class="stats">
      @foreach ($stats as $key => $stat)
        <li class="stat @if($loop->first) first @endif" wire:key="stat-{{ $stat->id }}">
          <span>{{ $loop->iteration }}. {{ $stat->label }}</span>
          <strong @class(['up' => $stat->delta > 0, 'down' => $stat->delta < 0])>{!! $stat->formatted() !!}</strong>
        </li>
      @endforeach
    </ul>
  @endif

  @forelse ($team->projects as $project)
    <x-project-card :project="$project" :compact="true" class="mb-4">
      <x-slot:footer>Updated {{ $project->updated_at->diffForHumans() }}</x-slot:footer>
    </x-project-card>
  @empty
    <p>No projects.</p>
  @endforelse

  @php
    $total = $team->projects->sum('budget'); // in cents
    $label = "Total: {$total} €";
  @endphp
  <p>{{ $label }}</p>

  @switch($team->plan)
    @case('free')
      <a href="{{ route('billing.upgrade', $team) }}">Upgrade</a>
      @break
    @default
      <span>{{ ucfirst($team->plan) }} plan</span>
  @endswitch

  <form method="POST" action="{{ route('teams.update', ['team' => $team]) }}">
    @csrf
    @method('PUT')
    <input type="text" name="name" value="{{ old('name', $team->name) }}" @disabled($readonly)>
    @error('name') <span class="error">{{ $message }}</span> @enderror
  </form>

  @verbatim
    <p>Vue renders {{ teamName }} here, and @if stays text.</p>
  @endverbatim
  <p>Write @{{ name }} for the client side, @@if for a literal directive; mail me at team@example.com.</p>
  @include('partials.footer', ['links' => $links])
</div>
@endsection

@push('scripts')
<script>
  const team = @json($team->only(['id', 'name']));
  const url = "{{ route('teams.show', $team) }}";
  if (team.id) { console.log(`team ${team.name}`, {{ $team->members_count }}); }
</script>
@endpush
